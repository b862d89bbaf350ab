#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A Material icon wherever a sprite is wanted: `{"class": "IconSprite", "Icon": "train", "Badge": true}`.
/// A `Picture` draws it from the glyph atlas, sharp at any size. In the world it is one unit across.
class IconSprite final : public Sprite {
public:
    static void Describe(TypeBuilder<IconSprite>& type);

    IconSprite();

    static constexpr Engine::Color Dark = Engine::Color::FromHex(0x141A26);
    static constexpr float BadgeRim = 0.06f;    ///< of the badge's width
    static constexpr float BadgeIcon = 0.62f;   ///< of the badge's width
    static constexpr float PinHeight = 1.305f;  ///< of the pin's width

    std::string Icon;
    Engine::Color Color = Engine::Color::White;
    bool Badge = false;     ///< a dark icon on a disc of the colour, as for marks on the map
    bool Outlined = false;  ///< a dark line around a plain icon, so that it shows on any ground
    bool Pin = false;       ///< a badge on a point that stands on its object, so that what lies there still shows

protected:
    void OnEnable() override;
};

/// A sprite that only colours the panel of the `Picture` that shows it, for code that swaps sprites to show a state.
class PanelSprite final : public Sprite {
public:
    static void Describe(TypeBuilder<PanelSprite>& type);

    Engine::Color Color = Engine::Color::White;
    float Outline = 0.0f;  ///< above 0, in place of the picture's
    Engine::Color OutlineColor = Engine::Color::White;
};

}  // namespace Engine
