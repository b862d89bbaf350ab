/*
 * Ties one marker's view to what it follows: a preset is split between the view, which takes the
 * look, and the container, which keeps the distances.
 */
#include "game/ui/marks/MarkContainer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "game/ui/marks/MarkListBase.h"
#include "game/ui/marks/UIMarkView.h"

using namespace Engine;

namespace Game::GlobalComponent {

void MarkContainer::Describe(TypeBuilder<MarkContainer>& type) {
    type.Field("mark", &MarkContainer::mark);
    type.Field("target", &MarkContainer::target);
    type.Field("MinDistanceView", &MarkContainer::MinDistanceView);
    type.Field("offset", &MarkContainer::offset);
}

MarkContainer::MarkContainer(Ref<UIMarkViewBase> view, Ref<Transform> followed, const MarkDetails& preset)
    : mark(view), target(followed) {
    SetupMark(preset);
}

void MarkContainer::SetupMark(const MarkDetails& preset) {
    // Without a view nothing of the preset is taken over, the hiding distance and the offset
    // included.
    if (!mark) {
        return;
    }
    mark->SetIconSprite(preset.icon);
    mark->SetIconColor(preset.color);
    mark->GetTransform().SetLocalScale(preset.scale);
    MinDistanceView = preset.hideDistance;
    offset = {preset.offset.x, preset.offset.y, 0.0f};
}

// The target is only let go, with or without a view; its own object lives on.
void MarkContainer::FreeResources() {
    target = nullptr;
    if (mark) {
        Destroy(mark->GetObject());
    }
}

}  // namespace Game::GlobalComponent
