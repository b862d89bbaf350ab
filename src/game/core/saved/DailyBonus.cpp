/*
 * Names the fields of one day's bonus for the engine's type builder; a plain struct, it has no
 * `REGISTER_CLASS`.
 */
#include "game/core/saved/DailyBonus.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

void DailyBonus::Describe(TypeBuilder<DailyBonus>& type) {
    type.Field("Icon", &DailyBonus::Icon);
    type.Field("Money", &DailyBonus::Money);
    type.Field("Gems", &DailyBonus::Gems);
    type.Field("Item", &DailyBonus::Item);
}

}  // namespace Game
