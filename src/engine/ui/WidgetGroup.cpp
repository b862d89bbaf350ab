/*
 * Registers the components for groups and clip masks and names their settings for content; the
 * alpha set through code is kept between 0 and 1.
 */
#include "engine/ui/WidgetGroup.h"

#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(WidgetGroup);
REGISTER_CLASS(ClipMask);

void WidgetGroup::Describe(TypeBuilder<WidgetGroup>& type) {
    type.Field("Alpha", &WidgetGroup::alpha);
    type.Field("Interactable", &WidgetGroup::Interactable);
    type.Field("Blocks", &WidgetGroup::Blocks);
    type.Method("SetAlpha", &WidgetGroup::SetAlpha);
}

void WidgetGroup::SetAlpha(float value) {
    alpha = Math::Clamp01(value);
}

void ClipMask::Describe(TypeBuilder<ClipMask>& type) {
    type.Field("Overhang", &ClipMask::Overhang);
}

}  // namespace Engine
