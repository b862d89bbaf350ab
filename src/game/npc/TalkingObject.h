#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SoundClip;
class SoundSource;
}  // namespace Engine

namespace Game::Enemy {

/// A person's voice. It speaks through the sound source beside it.
class TalkingObject final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TalkingObject>& type);

    enum class PhraseType { Greeting, Alarm, RunOut, Attack };

    struct Phrase {
        static void Describe(Engine::TypeBuilder<Phrase>& type);

        PhraseType Type = PhraseType::Greeting;
        Engine::List<Engine::Ref<Engine::SoundClip>> Clips;
        float ChanceToProc = 0.0f;  ///< 0 to 1
    };

    static constexpr float SuccessfulPhraseCooldownCounter = 2.0f;  ///< clip lengths until the next phrase

    Engine::List<Phrase> Phrases;

    /// Only those who stand about greet.
    bool IsGreetingAvaible() const;

    /// Says a phrase of the type by chance, unless the last attempt was too recent.
    void TalkPhraseOfType(PhraseType type);

protected:
    void OnCreate() override;

private:
    float nextAvaibleTalkTime = 0.0f;
    Engine::Ref<Engine::SoundSource> audioSource;
};

}  // namespace Game::Enemy
