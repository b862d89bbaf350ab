/*
 * Ties the toggles and sliders of the settings to the volumes that SoundManager holds. A toggle
 * registers for its channel's changes when created and takes the current volume at its start. From
 * then on, flipping it writes a volume to the manager, and a change reported by the manager sets
 * the toggle. A slider only takes its starting position here.
 */
#include "game/ui/sound/SoundSettings.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

using namespace Engine;

namespace Game {

void SoundButtonToggle::Describe(TypeBuilder<SoundButtonToggle>& type) {
    type.Field("ValueSlider", &SoundButtonToggle::ValueSlider);
    type.Field("Type", &SoundButtonToggle::Type);
    type.Method("ToggleAction", &SoundButtonToggle::ToggleAction);
}
REGISTER_CLASS(SoundButtonToggle);

void SoundButtonToggle::OnCreate() {
    SoundManager::instance()->AddValueChangeByType(Type, this, &SoundButtonToggle::ValueChanged);
}

void SoundButtonToggle::OnStart() {
    ValueChanged(SoundManager::instance()->GetValueByType(Type));
}

void SoundButtonToggle::ValueChanged(float value) {
    // Silently: a muted channel reports 0, which `ToggleAction` would store as the player's choice.
    Find<Toggle>()->SetOnSilently(value > 0.0f);
}

void SoundButtonToggle::ToggleAction(bool isOn) {
    constexpr float HalfVolume = 0.5f;
    const float current = SoundManager::instance()->GetValueByType(Type);
    // A channel that is already audible keeps its volume: at 0.8, switching on writes 0.8, while
    // at 0 it writes 0.5.
    const float audible = current > 0.0f ? current : HalfVolume;
    const float volume = isOn ? audible : 0.0f;
    SoundManager::instance()->SetValueByType(volume, Type);
    // The slider is moved only when it disagrees about silence. Switching off with it at 0.3 sends
    // it to 0; switching on with it at 0.3 leaves it there.
    if (ValueSlider && (ValueSlider->Value() > 0.0f) != isOn) {
        ValueSlider->SetValue(volume);
    }
}

void SoundSliderController::Describe(TypeBuilder<SoundSliderController>& type) {
    type.Field("SoundType", &SoundSliderController::SoundType);
}
REGISTER_CLASS(SoundSliderController);

void SoundSliderController::OnCreate() {
    Find<Slider>()->SetValueSilently(SoundManager::instance()->GetValueByType(SoundType));
}

void LocalSoundManager::Describe(TypeBuilder<LocalSoundManager>& type) {
    type.Method("SetSoundVolume", &LocalSoundManager::SetSoundVolume);
    type.Method("SetMusicVolume", &LocalSoundManager::SetMusicVolume);
}
REGISTER_CLASS(LocalSoundManager);

void LocalSoundManager::OnStart() {
    SetSoundVolume(SoundManager::instance()->GetSoundValue());
    SetMusicVolume(SoundManager::instance()->GetMusicValue());
}

}  // namespace Game
