/*
 * Connects to the button's click on creation and plays the clip at the main camera's position.
 */
#include "game/ui/buttons/ClickSound.h"

#include "engine/audio/SoundClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Button.h"
#include "game/core/sound/SoundManager.h"

using namespace Engine;

namespace Game::UI {

void ClickSound::Describe(TypeBuilder<ClickSound>& type) {
    type.Field("Clip", &ClickSound::Clip);
}
REGISTER_CLASS(ClickSound);

void ClickSound::OnCreate() {
    // Without a button nothing is connected, and no click will play the clip.
    if (const Ref<Button> button = Find<Button>()) {
        button->Clicked.Connect(this, &ClickSound::Play);
    }
}

void ClickSound::Play() {
    // No main camera means no position to play at, so the sound is skipped.
    if (const Ref<Camera> listener = Camera::Main()) {
        SoundManager::PlaySoundAtPosition(Clip, listener->GetTransform().Position(), SoundType::Sound);
    }
}

}  // namespace Game::UI
