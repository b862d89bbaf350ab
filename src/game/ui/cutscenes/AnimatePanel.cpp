/*
 * Fades the picture on the cutscene panel's animator towards an end colour. `StartScene` fetches
 * the picture and resets the fade, and `OnFrame` moves the colour on while the step plays.
 * `EndScene` clears it, whether the time ran out or the manager stopped the step.
 */
#include "game/ui/cutscenes/AnimatePanel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "game/ui/cutscenes/CutscenePanel.h"

using namespace Engine;

namespace Game {

void AnimatePanel::Describe(TypeBuilder<AnimatePanel>& type) {
    type.Inherits<Cutscene>();
    type.Field("StartColor", &AnimatePanel::StartColor);
    type.Field("EndColor", &AnimatePanel::EndColor);
    type.Field("TimeOut", &AnimatePanel::TimeOut);
    type.Field("Speed", &AnimatePanel::Speed);
    type.State("CurrentColor", &AnimatePanel::CurrentColor);
}
REGISTER_CLASS(AnimatePanel);

void AnimatePanel::StartScene() {
    Cutscene::StartScene();
    img = CutscenePanel::Instance()->CutsceneAnimator->Find<Picture>();
    timer = 0.0f;
    CurrentColor = StartColor;
    img->Color = CurrentColor;
}

void AnimatePanel::OnFrame() {
    if (!IsPlaying) {
        return;
    }
    if (timer > TimeOut) {
        EndScene(true);
        // Going on would colour the picture that `EndScene` has just cleared.
        return;
    }
    timer += Time::Delta();
    // Blends from the current colour by a growing share: with frames of 0.02 seconds and speed 1,
    // it is 0.02 after one second and 0.04 after two.
    CurrentColor = Color::Lerp(CurrentColor, EndColor, Time::Delta() * timer * Speed);
    img->Color = CurrentColor;
}

void AnimatePanel::EndScene(bool isCheck) {
    // First, because the next frame may begin with another fade.
    if (img) {
        img->Color = Color::Clear;
    }
    Cutscene::EndScene(isCheck);
}

}  // namespace Game
