/*
 * Lets a script ask about sounds and save them. Two functions look sounds up by a text, and
 * `export-sound` makes a clip's samples and writes them as a 16-bit PCM WAV file under the
 * session's output folder.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Assets.h"
#include "tools/drive/Command.h"
#include "tools/drive/Operand.h"
#include "tools/drive/Session.h"

using namespace Engine;

namespace Drive {

namespace {

Json TimesHeard(std::string_view text) {
    return Audio::TimesHeard(text);
}

Json LoudestVolume(std::string_view text) {
    // The first match wins, so the order of Audio::Audible() decides which volume is given when
    // several clip names contain the text. No match gives 0.
    for (const AudibleSound& sound : Audio::Audible()) {
        if (sound.Clip.find(text) != std::string::npos) {
            return sound.Volume;
        }
    }
    return 0.0f;
}

void WriteWave(std::ostream& file, const SoundSamples& samples) {
    // Bytes that follow the RIFF size field, apart from the samples: 4 for "WAVE", 8 + 16 for the
    // format chunk and 8 for the head of the data chunk.
    constexpr std::size_t HeaderAfterSize = 36;
    constexpr std::size_t FormatSize = 16;
    constexpr std::size_t Uncompressed = 1;
    constexpr std::size_t BitsPerSample = 16;
    // WAV numbers are little-endian, so the lowest byte goes first: 44100 (0xAC44) in 4 bytes is
    // 44 AC 00 00.
    const auto writeNumber = [&file](std::size_t number, int byteCount) {
        for (int byte = 0; byte < byteCount; ++byte) {
            file.put(static_cast<char>(number >> (8 * byte)));
        }
    };
    const std::size_t dataSize = std::span(samples.Values).size_bytes();
    const std::size_t frameSize = samples.Channels * sizeof(std::int16_t);
    file << "RIFF";
    writeNumber(HeaderAfterSize + dataSize, 4);
    file << "WAVEfmt ";
    writeNumber(FormatSize, 4);
    writeNumber(Uncompressed, 2);
    writeNumber(samples.Channels, 2);
    writeNumber(samples.Rate, 4);
    writeNumber(samples.Rate * frameSize, 4);
    writeNumber(frameSize, 2);
    writeNumber(BitsPerSample, 2);
    file << "data";
    writeNumber(dataSize, 4);
    for (const std::int16_t value : samples.Values) {
        writeNumber(static_cast<std::uint16_t>(value), 2);
    }
}

void ExportSound(Session& session, const Arguments& words) {
    const SoundSamples samples = Assets::Load<SoundClip>(words[0]).SampleMaker()();
    const std::filesystem::path path = session.Settings().OutFolder / words[1];
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    WriteWave(file, samples);
    // Flushing pushes out buffered bytes before the check, which also catches a file that could
    // not be opened.
    if (!file.flush()) {
        throw Error("cannot write {}", path.string());
    }
}

[[maybe_unused]] const bool areFunctionsAdded =
    AddFunction("heard", TimesHeard) && AddFunction("audible", LoudestVolume);

}  // namespace

DRIVE_COMMAND("export-sound CLIP FILE", 2, 2, ExportSound);

}  // namespace Drive
