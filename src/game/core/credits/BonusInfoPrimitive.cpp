/*
 * Passes an icon and a text on to the picture and label of a list entry; both references must be
 * linked before the setters run, since they are dereferenced directly.
 */
#include "game/core/credits/BonusInfoPrimitive.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

using namespace Engine;

namespace Game {

void BonusInfoPrimitive::Describe(TypeBuilder<BonusInfoPrimitive>& type) {
    type.Field("m_Icon", &BonusInfoPrimitive::m_Icon);
    type.Field("m_Label", &BonusInfoPrimitive::m_Label);
}
REGISTER_CLASS(BonusInfoPrimitive);

void BonusInfoPrimitive::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

void BonusInfoPrimitive::SetLabel(std::string text) {
    m_Label->SetText(std::move(text));
}

}  // namespace Game
