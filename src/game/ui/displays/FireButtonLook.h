#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
}  // namespace Engine

namespace Game::UI {

/// Shows on the fire button what a press fires: the glyph of a fist while the hero's hands are empty, else a picture
/// of the weapon in his hand.
class FireButtonLook final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FireButtonLook>& type);

    Engine::Ref<Engine::Label> FistsGlyph;
    Engine::Ref<Engine::Picture> WeaponPicture;

protected:
    void OnFrame() override;
};

}  // namespace Game::UI
