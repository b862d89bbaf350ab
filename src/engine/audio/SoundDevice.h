#pragma once

#include <future>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Engine {

/// The sound card. It plays what the mixer says is heard, and has clips synthesised in the background as they are
/// first wanted. One exists at a time.
class SoundDevice {
public:
    static constexpr int RecorderRate = 44100;

    /// None when the machine has no sound card.
    static std::unique_ptr<SoundDevice> OpenSoundCard();

    /// A device that plays into `Record` instead of a loudspeaker, and that waits for its clips.
    static std::unique_ptr<SoundDevice> OpenRecorder();

    /// Takes over an open device; the two functions above are the way to get one.
    SoundDevice(ALCdevice_struct* openDevice, ALCcontext_struct* openContext, std::chrono::milliseconds longestWait);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Plays these voices, given loudest first, and no others. Call it once a frame.
    void Mirror(std::span<const HeardVoice> voices);

    /// The recorder's next samples, left and right in turn.
    std::vector<float> Record(int sampleCount);

private:
    struct Buffer {
        std::future<SoundSamples> Coming;
        unsigned Name = 0;  ///< 0 until the samples have come
    };

    struct Channel {
        unsigned Name = 0;
        int Voice = 0;  ///< 0 when it is free
        float StartTime = 0.0f;
        bool HasStarted = false;
        int FramesUnwanted = 0;
    };

    void Release(Channel& channel);
    void Play(Channel& channel, const HeardVoice& voice);
    Channel* ChannelFor(const HeardVoice& voice);
    unsigned BufferOf(const SoundClip& clip);

    ALCdevice_struct* device;
    ALCcontext_struct* context;
    std::chrono::milliseconds patience;
    List<Channel> channels;
    std::unordered_map<ObjectId, Buffer> buffers;
};

}  // namespace Engine
