/*
 * Draws a station's icon on the map, turns taps on it into a choice or a ride, and shows its state
 * by colour. The choice itself is kept in the manager, not in the mark, so one tap can affect how
 * other marks look. For that reason a tap ends by asking the panel to repaint them all.
 */
#include "game/ui/metro/MetroMarkForMiniMap.h"

#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "game/ui/metro/Metro.h"
#include "game/ui/metro/MetroManager.h"
#include "game/ui/metro/MetroPanel.h"

using namespace Engine;

namespace Game::MiniMap2 {

void MetroMarkForMiniMap::Describe(TypeBuilder<MetroMarkForMiniMap>& type) {
    type.Inherits<MarkForMiniMap>();
    type.Field("MainMetro", &MetroMarkForMiniMap::MainMetro);
}
REGISTER_CLASS(MetroMarkForMiniMap);

void MetroMarkForMiniMap::DrawIcon() {
    MarkForMiniMap::DrawIcon();
    MakeIconClickable();
}

void MetroMarkForMiniMap::MarckOnClick() {
    const auto manager = GlobalComponent::MetroManager::Instance();
    // Outside a ride the mark ignores taps, though its icon is clickable wherever it is drawn.
    if (!manager->InMetro) {
        return;
    }
    // Tapping B, then C, then C again travels to C: the tap on C replaces B, and only a repeated
    // tap on the same station rides.
    if (manager->TerminusMetro == MainMetro) {
        manager->TakeTheSubway();
    } else {
        manager->SetTerminus(MainMetro);
    }
    if (const auto panel = GlobalComponent::MetroPanel::Instance()) {
        panel->CheckSelected();
    }
}

void MetroMarkForMiniMap::Select() {
    DrawedIconSprite()->Color = Engine::Color::Green;
}

void MetroMarkForMiniMap::SetCurrent() {
    DrawedIconSprite()->Color = Engine::Color::Yellow + Engine::Color::Red;
}

void MetroMarkForMiniMap::DisableSelected() {
    DrawedIconSprite()->Color = Engine::Color::White;
}

void MetroMarkForMiniMap::SetNormalSprite(Ref<Sprite>) {
    SetMetroSprite(IconImage);
    // Size and tint are reset along with the sprite, so no trace of a selection is left on the
    // icon.
    DrawedIconSprite()->GetTransform().SetLocalScale(Vector3::One * IconScale);
    DisableSelected();
}

void MetroMarkForMiniMap::SetMetroSprite(Ref<Sprite> sprite) {
    DrawedIconSprite()->Sprite = sprite;
}

}  // namespace Game::MiniMap2
