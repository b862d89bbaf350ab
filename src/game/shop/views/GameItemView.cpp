/*
 * Puts a sprite and a tint on a single picture, set independently of each other, so SetIcon alone
 * does not reset the colour.
 */
#include "game/shop/views/GameItemView.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"

using namespace Engine;

namespace Game::UI {

REGISTER_CLASS(GameItemView);

void GameItemView::Describe(TypeBuilder<GameItemView>& type) {
    type.Field("m_Icon", &GameItemView::m_Icon);
}

void GameItemView::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

void GameItemView::SetIconColor(Color color) {
    m_Icon->Color = color;
}

}  // namespace Game::UI
