#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/List.h"
#include "engine/math/Vector.h"
#include "engine/scene/System.h"

namespace Engine {

class SoundClip;
class SoundDevice;
class SoundSource;

enum class VoiceKind {
    Clip,     ///< a source's own clip
    OneShot,  ///< on a source
    AtPoint,  ///< of no source
};

/// One playing of one clip.
struct Voice {
    VoiceKind Kind = VoiceKind::Clip;
    Ref<SoundClip> Clip;
    Ref<SoundSource> Source;
    Vector3 Point;
    float Volume = 1.0f;
    double PlayTime = 0.0;  ///< seconds into the clip
    double Delay = 0.0;     ///< seconds until it starts

    int Number = 0;  ///< never used twice
    bool HasBegun = false;
    bool WasHeard = false;

    bool IsOver() const;
    bool Loops() const;
    float Pitch() const;
};

/// A voice as it reaches the listener.
struct HeardVoice {
    int Number = 0;
    Ref<SoundClip> Clip;
    Ref<SoundSource> Source;
    float Gain = 0.0f;
    float Pitch = 1.0f;
    float PlayTime = 0.0f;
    bool Loops = false;
    Vector3 Direction;  ///< in the listener's frame; zero for a sound without a place
};

/// Keeps the time of everything that plays. The sound card only mirrors it, so a run is the same without one.
/// Game code uses `SoundSource` and `Audio` instead.
class Mixer final : public System {
public:
    Mixer();
    ~Mixer() override;

    List<Voice> Voices;
    std::unique_ptr<SoundDevice> Device;    ///< none in a silent run
    std::map<std::string, int> TimesHeard;  ///< by the clip's path

    /// Ignores a voice without a clip.
    void Start(Voice voice);

    /// Loudest first.
    List<HeardVoice> Listen() const;

    void Run(Phase phase) override;

private:
    int voicesStarted = 0;
};

}  // namespace Engine
