#include "game/core/profile/BaseProfile.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/reflection/Describe.h"
#include "game/core/CoreLinks.h"
#include "game/core/profile/SuldoSerializier.h"

using namespace Engine;

namespace Game {
namespace {

constexpr std::string_view SkipTrainingKey = "SkipTraining";

/// A count above this can only be damage, and walking it would hang the game.
constexpr int LongestArray = 100'000;

std::string StoredKey(std::string_view key) {
    return fmt::format("{}{}", BaseProfile::SerializationPrefix, key);
}

/// Some entries are read at every frame, such as the job that the quest line names, and their texts seldom change:
/// each key keeps what its last text was read as, and reads a text again only when it differs.
AnyValue ReadOnce(std::string_view key, std::string_view text) {
    struct Reading {
        std::string Text;
        AnyValue Value;
    };
    static std::map<std::string, Reading, std::less<>> lastReadings;
    auto found = lastReadings.find(key);
    if (found == lastReadings.end() || found->second.Text != text) {
        // A text that cannot be read throws before it is kept.
        AnyValue value = SuldoSerializier::JSONDeserialize(text);
        if (found == lastReadings.end()) {
            found = lastReadings.emplace(std::string(key), Reading{}).first;
        }
        found->second = {std::string(text), std::move(value)};
    }
    return found->second.Value;
}

}  // namespace

void BaseProfile::Describe(TypeBuilder<BaseProfile>& type) {
    type.Property("SoundVolume", &SoundVolume, &SetSoundVolume);
    type.Property("MusicVolume", &MusicVolume, &SetMusicVolume);
    type.Property("SkipTraining", &SkipTraining, &SetSkipTraining);
    type.Property("PerformanceDetected", &PerformanceDetected, &SetPerformanceDetected);
    type.Method("ClearValue", &ClearValue);
    type.Method("ClearProfile", &ClearProfile);
    type.Method("ClearBaseProfileWithoutSystemSettings", &ClearBaseProfileWithoutSystemSettings);
}
REGISTER_CLASS(BaseProfile);

void BaseProfile::StoreValue(const AnyValue& value, std::string_view key) {
    Preferences::SetText(StoredKey(key), SuldoSerializier::JSONSerialize(value));
}

bool BaseProfile::HasKey(std::string_view key) {
    return Preferences::Has(StoredKey(key));
}

void BaseProfile::ClearValue(std::string_view key) {
    Preferences::Delete(StoredKey(key));
}

void BaseProfile::StoreLastElementOfArray(const AnyValue& value, std::string_view key) {
    Preferences::Group([&] {
        const int length = ResolveLength(key);
        StoreValue(length + 1, LengthKey(key));
        StoreValue(value, ElementKey(key, length));
    });
}

void BaseProfile::StoreArrayElement(const AnyValue& value, std::string_view key, int index) {
    StoreValue(value, ElementKey(key, index));
}

void BaseProfile::ClearArray(std::string_view key) {
    Preferences::Group([&] {
        for (int index = ResolveLength(key) - 1; index >= 0; --index) {
            ClearValue(ElementKey(key, index));
        }
        StoreValue(0, LengthKey(key));
    });
}

void BaseProfile::ClearProfile() {
    Preferences::DeleteAll();
}

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    Preferences::Group([] {
        ClearValue(SkipTrainingKey);
        for (const auto& [owner, reset] : CoreLinks::Get().ResetProgress) {
            reset();
        }
    });
}

// Saved games hold the sound volume as a 64-bit real and the music volume as a 32-bit one.
float BaseProfile::SoundVolume() {
    return static_cast<float>(ResolveValue(EnumName(SystemSettingsList::SoundVolume), 1.0));
}

void BaseProfile::SetSoundVolume(float volume) {
    StoreValue(double{volume}, EnumName(SystemSettingsList::SoundVolume));
}

float BaseProfile::MusicVolume() {
    return ResolveValue(EnumName(SystemSettingsList::MusicVolume), 1.0f);
}

void BaseProfile::SetMusicVolume(float volume) {
    StoreValue(volume, EnumName(SystemSettingsList::MusicVolume));
}

bool BaseProfile::SkipTraining() {
    return ResolveValue(SkipTrainingKey, false);
}

void BaseProfile::SetSkipTraining(bool skip) {
    StoreValue(skip, SkipTrainingKey);
}

bool BaseProfile::PerformanceDetected() {
    return ResolveValue(EnumName(SystemSettingsList::PerformanceDetected), false);
}

void BaseProfile::SetPerformanceDetected(bool isDetected) {
    StoreValue(isDetected, EnumName(SystemSettingsList::PerformanceDetected));
}

AnyValue BaseProfile::ReadAny(std::string_view key, Malformed malformed) {
    AnyValue value;
    Decode(key, malformed, [&](std::string_view text) {
        value = ReadOnce(key, text);
        return true;
    });
    return value;
}

bool BaseProfile::ReadInto(std::string_view key, const Value& target, Malformed malformed) {
    return Decode(key, malformed,
                  [&](std::string_view text) { return SuldoSerializier::JSONDeserializeInto(text, target); });
}

bool BaseProfile::Decode(std::string_view key, Malformed malformed,
                         const std::function<bool(std::string_view)>& decode) {
    // A store that cannot be read is not a damaged entry, so its failure must reach the caller.
    const std::string text = Preferences::GetText(StoredKey(key));
    try {
        return decode(text);
    } catch (const AnnotatedJson::WrongKind&) {
        throw;
    } catch (const std::exception&) {
        if (malformed == Malformed::Log) {
            Log::Error("BaseProfile: Error loading value with key = {0}", StoredKey(key));
        }
        return false;
    }
}

int BaseProfile::ResolveLength(std::string_view key) {
    const int length = ResolveValue(LengthKey(key), 0);
    return length >= 0 && length <= LongestArray ? length : 0;
}

std::string BaseProfile::LengthKey(std::string_view key) {
    return fmt::format("{}{}", key, ArrayLengthInteline);
}

std::string BaseProfile::ElementKey(std::string_view key, int index) {
    return fmt::format("{}{}", key, index);
}

}  // namespace Game
