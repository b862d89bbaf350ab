/*
 * Runs a police car's siren, roof lights and map marks on two clocks. Init starts a routine that
 * waits for the officer, starts the sound and then swaps the marks by counting frames, while the
 * physics step swaps the roof lights for as long as `working` is set. DeInit puts everything back
 * to dark and silent, and the officer's exit event and his return to the pool both lead to it.
 */
#include "game/vehicle/car/PoliceSiren.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Essentials.h"
#include "game/core/pools/PoolManager.h"
#include "game/traffic/drivers/DummyDriver.h"

using namespace Engine;

namespace Game::Vehicle {

void PoliceSiren::Describe(TypeBuilder<PoliceSiren>& type) {
    type.Field("BlueLight", &PoliceSiren::BlueLight);
    type.Field("RedLight", &PoliceSiren::RedLight);
    type.Field("BlueMark", &PoliceSiren::BlueMark);
    type.Field("RedMark", &PoliceSiren::RedMark);
    type.Field("ChangeLightTime", &PoliceSiren::ChangeLightTime);
    type.Field("SirenAudioSource", &PoliceSiren::SirenAudioSource);
    type.Field("SirenSound", &PoliceSiren::SirenSound);
    type.State("working", &PoliceSiren::working);
    type.State("activeRedLight", &PoliceSiren::activeRedLight);
}
REGISTER_CLASS(PoliceSiren);

void PoliceSiren::OnCreate() {
    slowUpdateProc = {[this] { ChangeLight(); }, ChangeLightTime};
    DeInit();
}

void PoliceSiren::Init() {
    SirenAudioSource->Clip = SirenSound;
    StartRoutine(Sound());
}

Routine PoliceSiren::Sound() {
    constexpr float SeatingSeconds = 0.2f;  ///< traffic seats the officer after it has taken the car
    constexpr int ChangeMarkerWaitingFrame = 15;

    co_await Seconds(SeatingSeconds);
    currentDummyDriver = FindInChildren<DummyDriver>();
    // With nobody at the wheel the routine ends before `working` is set, so the car stays dark and
    // silent.
    if (!currentDummyDriver) {
        co_return;
    }
    currentDummyDriver->DummyExitEvent.Connect(this, &PoliceSiren::DeInit);
    // One who is thrown out raises no event.
    PoolManager::Instance()->AddBeforeReturnEvent(currentDummyDriver, this, [this](SceneObject&) { DeInit(); });
    SirenAudioSource->Play();
    working = true;

    // The loop has no exit of its own and runs until DeInit stops the routine. Each mark shows for
    // 15 frames, about a quarter of a second at 60 frames per second.
    for (bool activeRedMark = true;; activeRedMark = !activeRedMark) {
        RedMark->SetActive(activeRedMark);
        BlueMark->SetActive(!activeRedMark);
        for (int frame = 0; frame < ChangeMarkerWaitingFrame; ++frame) {
            co_await NextFrame();
        }
    }
}

void PoliceSiren::OnPhysicsStep() {
    if (working) {
        slowUpdateProc.ProceedOnFixedUpdate();
    }
}

void PoliceSiren::ChangeLight() {
    activeRedLight = !activeRedLight;
    RedLight->SetActive(activeRedLight);
    BlueLight->SetActive(!activeRedLight);
}

void PoliceSiren::DeInit() {
    SirenAudioSource->Stop();
    SirenAudioSource->Clip = nullptr;
    for (const Ref<SceneObject>& shown : {BlueLight, RedLight, BlueMark, RedMark}) {
        shown->SetActive(false);
    }
    if (currentDummyDriver) {
        // The field is emptied first, so a second DeInit, or the one from OnCreate, finds no
        // driver and skips this.
        std::exchange(currentDummyDriver, nullptr)->DummyExitEvent.DisconnectAll(this);
    }
    working = false;
    // This also ends a Sound still in its first wait, which would otherwise start the siren after
    // the shutdown.
    StopAllRoutines();
}

}  // namespace Game::Vehicle
