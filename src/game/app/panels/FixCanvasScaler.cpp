/*
 * Chooses the canvas's scaling side once, at creation; a later change of screen size is not
 * followed.
 */
#include "game/app/panels/FixCanvasScaler.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Canvas.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(FixCanvasScaler);

void FixCanvasScaler::OnCreate() {
    canvasScaler = Find<Canvas>();
    // At 1080 by 1920 the ratio is below 2, giving 1; at 1080 by 2400 it is not, giving 0.
    canvasScaler->Match = Screen::Height() / Screen::Width() < 2 ? 1.0f : 0.0f;
}

}  // namespace Game
