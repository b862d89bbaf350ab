/*
 * Plays a person's phrases through the sound source found at creation. A request takes the first
 * entry of its type, picks a random clip and then rolls the entry's chance. One timestamp, shared
 * by all the phrase types, holds back the next attempt.
 */
#include "game/npc/TalkingObject.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Essentials.h"
#include "game/npc/BaseNPC.h"

using namespace Engine;

namespace Game::Enemy {

REGISTER_CLASS(TalkingObject);

void TalkingObject::Phrase::Describe(TypeBuilder<Phrase>& type) {
    type.Field("Type", &Phrase::Type);
    type.Field("Clips", &Phrase::Clips);
    type.Field("ChanceToProc", &Phrase::ChanceToProc);
}

void TalkingObject::Describe(TypeBuilder<TalkingObject>& type) {
    type.Field("Phrases", &TalkingObject::Phrases);
    type.Method("TalkPhraseOfType", &TalkingObject::TalkPhraseOfType);
}

void TalkingObject::OnCreate() {
    audioSource = Find<SoundSource>();
}

bool TalkingObject::IsGreetingAvaible() const {
    return FindInParents<BaseNPC>()->CurrentControllerType() == BaseNPC::NPCControllerType::Simple;
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    const Phrase* phrase = Phrases.FindIf([&](const Phrase& candidate) { return candidate.Type == type; });
    if (Time::Now() < nextAvaibleTalkTime || !phrase || phrase->Clips.empty()) {
        return;
    }
    const Ref<SoundClip> clip = Random::Shared().Pick(phrase->Clips);
    if (!clip) {
        return;
    }
    const bool speaks = Random::Value() <= phrase->ChanceToProc;
    if (speaks) {
        audioSource->PlayOneShot(clip);
    }
    // A failed roll starts a pause too: with a 3 s clip the next attempt must wait 3 s, or 6 s if
    // the clip was played.
    nextAvaibleTalkTime = Time::Now() + clip->Length() * (speaks ? SuccessfulPhraseCooldownCounter : 1.0f);
}

}  // namespace Game::Enemy
