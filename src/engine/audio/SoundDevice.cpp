/*
 * Plays the mixer's heard voices through OpenAL. Each call to Mirror matches voices to a fixed set
 * of channels by number, fades out the channels whose voice has gone, and then updates or starts
 * the rest. Samples are made on other threads and kept in one buffer per clip until the device is
 * destroyed. The recorder takes the same path, but its output is fetched with Record.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Engine {

namespace {

using namespace std::chrono_literals;

constexpr int ChannelCount = 64;

/// The other channels are for voices that are fading out.
constexpr std::size_t MostVoices = 40;

/// Leaves room for several loud sounds at once before the device's limiter has to act.
constexpr float MasterGain = 0.8f;

// Owns the device from here on: it is closed if no context can be made, and otherwise passes to
// the SoundDevice with its context.
std::unique_ptr<SoundDevice> Open(ALCdevice* device, const ALCint* format, std::chrono::milliseconds patience) {
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, format);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<SoundDevice>(device, context, patience);
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSoundCard() {
    // Enough for a short effect to be on time even at its first use. Anything slower starts when it is ready.
    return Open(alcOpenDevice(nullptr), nullptr, 3ms);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenRecorder() {
    // Pairs of a key and its value, ended by 0. Record relies on the stereo float format.
    constexpr ALCint Format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 RecorderRate,
                                 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), Format, 1min);
}

SoundDevice::SoundDevice(ALCdevice* openDevice, ALCcontext* openContext, std::chrono::milliseconds longestWait)
    : device(openDevice), context(openContext), patience(longestWait), channels(ChannelCount) {
    // The al calls below act on the current context, so this comes first.
    alcMakeContextCurrent(context);
    // The mixer has already worked distance into the gain, so OpenAL must not fade the sound a
    // second time.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, MasterGain);
    for (Channel& channel : channels) {
        alGenSources(1, &channel.Name);
    }
}

SoundDevice::~SoundDevice() {
    // Sources go before buffers, because a buffer still attached to a source cannot be deleted.
    // Both need the context, and the context needs the device. Any unfinished sample task is
    // waited for when the map of futures is destroyed.
    for (const Channel& channel : channels) {
        alDeleteSources(1, &channel.Name);
    }
    for (const auto& [clip, buffer] : buffers) {
        alDeleteBuffers(1, &buffer.Name);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundDevice::Mirror(std::span<const HeardVoice> voices) {
    // The list is sorted by loudness, so the cut takes the faintest. A voice that drops out here
    // fades like one that has ended.
    voices = voices.first(std::min(voices.size(), MostVoices));
    // Releasing comes before assigning, so a channel freed in this call can be taken at once.
    for (Channel& channel : channels) {
        if (channel.Voice != 0 && std::ranges::count(voices, channel.Voice, &HeardVoice::Number) == 0) {
            Release(channel);
        }
    }
    for (const HeardVoice& voice : voices) {
        if (Channel* channel = ChannelFor(voice)) {
            Play(*channel, voice);
        }
    }
}

void SoundDevice::Release(Channel& channel) {
    // Stopping in mid-wave would click, whereas the device slides to a new gain.
    constexpr int FadeFrames = 4;
    alSourcef(channel.Name, AL_GAIN, 0.0f);
    // Four calls leave the channel silent but running, and the fifth stops it. If the voice
    // returns before that, Play resets the count and restores the gain.
    if (++channel.FramesUnwanted > FadeFrames) {
        alSourceStop(channel.Name);
        channel = {.Name = channel.Name};
    }
}

SoundDevice::Channel* SoundDevice::ChannelFor(const HeardVoice& voice) {
    if (Channel* own = channels.FindIf([&voice](const Channel& channel) { return channel.Voice == voice.Number; })) {
        return own;
    }
    Channel* free = channels.FindIf([](const Channel& channel) { return channel.Voice == 0; });
    if (free) {
        free->Voice = voice.Number;
        // Remembered now because the samples may take several frames: a late clip then starts
        // where the voice stood at this moment instead of skipping ahead.
        free->StartTime = voice.PlayTime;
    }
    // Null when every channel is playing or fading; the voice tries again at the next call.
    return free;
}

void SoundDevice::Play(Channel& channel, const HeardVoice& voice) {
    channel.FramesUnwanted = 0;
    alSourcef(channel.Name, AL_GAIN, voice.Gain);
    alSourcef(channel.Name, AL_PITCH, voice.Pitch);
    alSourcei(channel.Name, AL_LOOPING, voice.Loops ? AL_TRUE : AL_FALSE);
    // The device's listener looks down -z.
    alSource3f(channel.Name, AL_POSITION, voice.Direction.x, voice.Direction.y, -voice.Direction.z);
    // Gain, pitch, looping and direction follow the voice each frame, but a running channel keeps
    // its own position in the clip.
    if (channel.HasStarted) {
        return;
    }
    // With a buffer of 0 the samples are not ready, and the next frame asks again.
    if (const unsigned buffer = BufferOf(*voice.Clip); buffer != 0) {
        alSourcei(channel.Name, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(channel.Name, AL_SEC_OFFSET, channel.StartTime);
        alSourcePlay(channel.Name);
        channel.HasStarted = true;
    }
}

unsigned SoundDevice::BufferOf(const SoundClip& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip.Id());
    Buffer& buffer = entry->second;
    if (isNew) {
        // SampleMaker itself runs on this thread; the function it returns runs on another.
        buffer.Coming = std::async(std::launch::async, clip.SampleMaker());
    }
    // The first request waits up to the device's patience, later ones merely look. After get() the
    // future is no longer valid, so the buffer is filled once.
    if (buffer.Coming.valid() && buffer.Coming.wait_for(isNew ? patience : 0ms) == std::future_status::ready) {
        const SoundSamples samples = buffer.Coming.get();
        alGenBuffers(1, &buffer.Name);
        alBufferData(buffer.Name, samples.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.Values.data(),
                     static_cast<ALsizei>(std::span(samples.Values).size_bytes()), samples.Rate);
    }
    return buffer.Name;
}

std::vector<float> SoundDevice::Record(int sampleCount) {
    // Two floats for each moment: a count of 100 gives 200 values.
    std::vector<float> samples(2 * static_cast<std::size_t>(sampleCount));
    alcRenderSamplesSOFT(device, samples.data(), sampleCount);
    return samples;
}

}  // namespace Engine
