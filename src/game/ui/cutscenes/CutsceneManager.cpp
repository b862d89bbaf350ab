/*
 * Plays a cutscene as a row of frames, each a group of steps that start together. `Init` opens the
 * panel and starts the first frame, so `Scenes` must not be empty. Steps that end by themselves
 * report to `CheckFrame`, and `StopFrame` then starts the next frame or finishes the scene. A
 * frame that runs out of time, or the hero's death, leads to `StopAllFrame` and the forced
 * callback instead.
 */
#include "game/ui/cutscenes/CutsceneManager.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/PlayerDieManager.h"
#include "game/ui/cutscenes/Cutscene.h"
#include "game/ui/cutscenes/CutscenePanel.h"

using namespace Engine;

namespace Game::GlobalComponent {

namespace {

void EndPlayingSteps(const Frame& frame) {
    for (const Ref<Cutscene>& step : frame.Scenes) {
        if (step->IsPlaying) {
            // False keeps the step from reporting back to `CheckFrame` while its frame is already
            // being ended.
            step->EndScene(false);
        }
    }
}

bool HasPlayingStep(const Frame& frame) {
    return frame.Scenes.FindIf([](const Ref<Cutscene>& step) { return step->IsPlaying; }) != nullptr;
}

}  // namespace

void Frame::Describe(TypeBuilder<Frame>& type) {
    type.Field("Name", &Frame::Name);
    type.Field("Scenes", &Frame::Scenes);
    type.Field("Time", &Frame::Time);
    type.Field("EndMainAction", &Frame::EndMainAction);
}

void CutsceneManager::Describe(TypeBuilder<CutsceneManager>& type) {
    type.Field("Scenes", &CutsceneManager::Scenes);
    type.State("sceneIndex", &CutsceneManager::sceneIndex);
    type.State("init", &CutsceneManager::init);
    type.State("timer", &CutsceneManager::timer);
    type.Method("StopAllFrame", &CutsceneManager::StopAllFrame);
}
REGISTER_CLASS(CutsceneManager);

void CutsceneManager::Init(Callback ended, Callback forced) {
    CutscenePanel::Instance()->Open();
    sceneIndex = 0;
    callback = std::move(ended);
    fCallback = std::move(forced);
    // Must be set before `StartFrame`, whose loop returns at once without it.
    init = true;
    StartFrame();
    if (const auto death = Character::PlayerDieManager::Instance()) {
        death->PlayerDiedEvent.ConnectOnce(this, &CutsceneManager::StopAllFrame);
    }
}

void CutsceneManager::StartFrame() {
    const int starting = sceneIndex;
    timer = Scenes[starting].Time;
    for (const Ref<Cutscene>& step : Scenes[starting].Scenes) {
        // A step may end as it starts, and the frame with it.
        if (!init || sceneIndex != starting) {
            return;
        }
        step->Init(this);
        step->StartScene();
    }
}

void CutsceneManager::OnFrame() {
    if (!init) {
        return;
    }
    timer -= Time::Delta();
    // The time limit is set anew for each frame, but running out of it ends the whole cutscene.
    if (timer <= 0.0f) {
        StopAllFrame();
    }
}

void CutsceneManager::CheckFrame(Ref<Cutscene> step) {
    if (step->IsMainAction && Scenes[sceneIndex].EndMainAction) {
        StopFrame();
    }
    // The call above may have moved on to another frame or ended the cutscene, so the flag and the
    // index are read afresh.
    if (init && !HasPlayingStep(Scenes[sceneIndex])) {
        StopFrame();
    }
}

void CutsceneManager::StopFrame() {
    EndPlayingSteps(Scenes[sceneIndex]);
    if (Scenes.HasIndex(sceneIndex + 1)) {
        ++sceneIndex;
        StartFrame();
    } else {
        StopScene();
    }
}

void CutsceneManager::StopScene() {
    // The exchange clears the flag and returns its old value, so a second call in the same run
    // neither closes the panel nor calls back again.
    if (!std::exchange(init, false)) {
        return;
    }
    CutscenePanel::Instance()->Close();

    // A copy, since the callback may start this cutscene again.
    if (const Callback ended = callback) {
        ended();
    }
}

void CutsceneManager::StopAllFrame() {
    // Cleared before the steps end, since a camera step resets the camera mode when it finds the
    // manager no longer running.
    if (std::exchange(init, false)) {
        CutscenePanel::Instance()->Close();
    }
    if (const Callback forced = fCallback) {
        forced();
    }
    for (const Frame& frame : Scenes) {
        EndPlayingSteps(frame);
    }
}

}  // namespace Game::GlobalComponent
