/*
 * Runs the radio as a set of stations that appear to keep broadcasting. EnableRadio borrows the
 * music source and tunes in; from then on OnFrame watches for a change of station and
 * OnPhysicsStep follows a finished clip with another. On a change of station the clip position and
 * the game time are noted in the RadioStation being left, and EnableStation adds the time since
 * passed to find where to rejoin. The station methods use audioSource unchecked, so EnableRadio
 * must have found one first.
 */
#include "game/core/sound/RadioManager.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/CoreLinks.h"
#include "game/core/sound/MusicList.h"

using namespace Engine;

namespace Game {

void RadioManager::Describe(TypeBuilder<RadioManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("RadioPanel", &RadioManager::RadioPanel);
    type.Field("RadioLogoImage", &RadioManager::RadioLogoImage);
    type.Field("RadioNameText", &RadioManager::RadioNameText);
    type.Field("m_Stations", &RadioManager::m_Stations);
    type.Field("BlockRadio", &RadioManager::BlockRadio);
    type.State("currentRadioIndex", &RadioManager::currentRadioIndex);
    type.State("audioSource", &RadioManager::audioSource);
    type.State("isPlay", &RadioManager::isPlay);
    type.Method("EnableRadio", &RadioManager::EnableRadio);
    type.Method("DisableRadio", &RadioManager::DisableRadio);
    type.Method("NextStation", &RadioManager::NextStation);
    type.Method("PrevStation", &RadioManager::PrevStation);
}
REGISTER_CLASS(RadioManager);

void RadioManager::EnableRadio() {
    const auto& findMusicSource = CoreLinks::Get().FindMusicSource;
    audioSource = findMusicSource ? findMusicSource() : nullptr;
    if (BlockRadio || !audioSource) {
        return;
    }
    RadioPanel->SetActive(true);
    isPlay = true;
    currentRadioIndex = Random::Range(0, m_Stations->Count());
    EnableStation();
}

void RadioManager::DisableRadio() {
    if (std::exchange(isPlay, false)) {
        RadioPanel->SetActive(false);
        audioSource->Stop();
    }
}

void RadioManager::OnPhysicsStep() {
    // An empty station stays silent; without the last test NextClip would index its empty list.
    if (isPlay && !audioSource->IsPlaying() && !Station().AudioClips.empty()) {
        NextClip();
    }
}

void RadioManager::OnFrame() {
    if (!isPlay) {
        return;
    }
    const float input = VirtualInput::Axis("Radio");
    const float before = std::exchange(prevRadioInput, input);
    // Acts on release: readings of 0, 0.4, 1, 0 give one step forward at the final 0, with the
    // sign taken from the frame before.
    if (input == 0.0f && before != 0.0f) {
        StepStation(before > 0.0f ? 1 : -1);
    }
}

void RadioManager::StepStation(int step) {
    // The old position must be read before the new station takes over the source.
    DisableStation();
    // Adding the count keeps a step back from going negative: from 0 of 4 stations, (0 - 1 + 4) %
    // 4 is 3.
    currentRadioIndex = (currentRadioIndex + step + m_Stations->Count()) % m_Stations->Count();
    EnableStation();
}

void RadioManager::EnableStation() {
    RadioStation& station = Station();
    RadioLogoImage->Sprite = station.LogoSprite;
    RadioNameText->SetText(station.Name);
    CoreLinks::Get().RadioStationTuned.Emit(station.Name);

    const bool wasTuned = std::exchange(station.StationEnabled, true);
    if (station.AudioClips.empty()) {
        TurnClipFromPlace(0.0f, true);
        return;
    }
    // A clip left at 40 seconds at time 100 and rejoined at 130 has reached 70. One of 90 seconds
    // goes on from there; one of 71 is over, as 71.5 is not below 71, and another clip is entered
    // at a random place.
    const float reached = station.LastClipTime + Time::Now() - station.LastTime;
    const bool isStillPlaying = reached + ClipOffset < station.AudioClips[station.CurrentClipIndex]->Length();
    if (!isStillPlaying || !wasTuned) {
        ChooseAnotherClip();
    }
    TurnClipFromPlace(isStillPlaying ? reached : 0.0f, false);
}

void RadioManager::DisableStation() {
    Station().LastTime = Time::Now();
    Station().LastClipTime = audioSource->PlayTime();
}

void RadioManager::NextClip() {
    ChooseAnotherClip();
    PlayFrom(0.0f);
}

int RadioManager::GetRandomIndex(int start, int end, int exclusion) {
    // With one index, itself excluded, the loop below would never end.
    if (end - start <= 1) {
        return 0;
    }
    int index = exclusion;
    while (index == exclusion) {
        index = Random::Range(start, end);
    }
    return index;
}

void RadioManager::TurnClipFromPlace(float offset, bool stop) {
    if (stop) {
        audioSource->Stop();
        return;
    }
    // A 90-second clip can be entered up to 88.5; one shorter than ClipOffset gives 0 instead of a
    // negative limit.
    const float latest = std::max(Station().AudioClips[Station().CurrentClipIndex]->Length() - ClipOffset, 0.0f);
    PlayFrom(offset == 0.0f ? Random::Range(0.0f, latest) : Math::Clamp(offset, 0.0f, latest));
}

RadioStation& RadioManager::Station() const {
    return m_Stations->Item(currentRadioIndex);
}

void RadioManager::ChooseAnotherClip() {
    RadioStation& station = Station();
    station.CurrentClipIndex = GetRandomIndex(0, station.AudioClips.Count(), station.CurrentClipIndex);
}

void RadioManager::PlayFrom(float seconds) {
    audioSource->Stop();
    audioSource->Clip = Station().AudioClips[Station().CurrentClipIndex];
    audioSource->SetPlayTime(seconds);
    audioSource->Play();
}

}  // namespace Game
