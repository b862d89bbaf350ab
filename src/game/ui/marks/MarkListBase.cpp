/*
 * Describes the presets of markers to reflection and finds one by the name of its type.
 */
#include "game/ui/marks/MarkListBase.h"

#include "engine/reflection/Describe.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace Game::GlobalComponent {

void MarkDetails::Describe(TypeBuilder<MarkDetails>& type) {
    type.Field("markType", &MarkDetails::markType);
    type.Field("icon", &MarkDetails::icon);
    type.Field("color", &MarkDetails::color);
    type.Field("scale", &MarkDetails::scale);
    type.Field("offset", &MarkDetails::offset);
    type.Field("hideDistance", &MarkDetails::hideDistance);
}

REGISTER_CLASS(MarkListBase);

// Names must match exactly, capitals included, and of two presets with one name the first is
// found.
int MarkListBase::GetIndexByType(const std::string& type) const {
    for (int index = 0; index < Count(); ++index) {
        if (Item(index).markType == type) {
            return index;
        }
    }
    // `GetMarkByType` hands this straight to `Item`, so it has to stay outside the valid indices.
    return -1;
}

}  // namespace Game::GlobalComponent
