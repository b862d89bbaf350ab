/*
 * Fades a panel by watching the map camera: each frame compares the view with the last one,
 * restarts the count of still seconds when it differs, and moves the alpha one step towards hidden
 * or shown.
 */
#include "game/ui/map/MapOverlayFade.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/WidgetGroup.h"
#include "game/ui/map/MiniMap.h"

using namespace Engine;

namespace Game::MiniMap2 {

void MapOverlayFade::Describe(TypeBuilder<MapOverlayFade>& type) {
    type.Field("Map", &MapOverlayFade::Map);
    type.Field("Group", &MapOverlayFade::Group);
    type.Field("HiddenAlpha", &MapOverlayFade::HiddenAlpha);
    type.Field("RestSeconds", &MapOverlayFade::RestSeconds);
    type.Field("FadeOutRate", &MapOverlayFade::FadeOutRate);
    type.Field("FadeInRate", &MapOverlayFade::FadeInRate);
    type.State("secondsStill", &MapOverlayFade::secondsStill);
}
REGISTER_CLASS(MapOverlayFade);

Vector3 MapOverlayFade::CurrentView() const {
    const Camera& camera = *Map->MiniMapCamera;
    // The size takes the place of the height, so that one comparison notices both a drag and a
    // zoom.
    return camera.GetTransform().Position().WithY(camera.OrthographicSize);
}

void MapOverlayFade::OnCreate() {
    if (!Group) {
        Group = Find<WidgetGroup>();
    }
    // Taken once, before OnFrame starts to change the flag, so that a panel that never blocked
    // does not begin to.
    blocksWhenShown = Group->Blocks;
}

void MapOverlayFade::OnEnable() {
    // The map opens at its own framing, which is no move of the player's.
    Group->SetAlpha(1.0f);
    Group->Blocks = blocksWhenShown;
    lastView = CurrentView();
    // Counts as rested already, or the panel would fade out on opening.
    secondsStill = RestSeconds;
}

void MapOverlayFade::OnFrame() {
    const Vector3 view = CurrentView();
    const bool hasMoved = view != lastView;
    lastView = view;
    secondsStill = hasMoved ? 0.0f : secondsStill + Time::UnscaledDelta();

    const bool isHidden = secondsStill < RestSeconds;
    // At the default rates a full fade takes about 0.17 seconds out and 0.33 back. A move halfway
    // through turns it round from the alpha reached.
    const float change = (isHidden ? -FadeOutRate : FadeInRate) * Time::UnscaledDelta();
    Group->SetAlpha(Math::Clamp(Group->Alpha() + change, HiddenAlpha, 1.0f));
    // A hidden panel lets the fingers through to the city under it.
    Group->Blocks = blocksWhenShown && !isHidden;
}

}  // namespace Game::MiniMap2
