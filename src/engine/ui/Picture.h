#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

class IconSprite;
class Sprite;
class Texture;
struct Ink;

/// The way in which a picture fills up. The turning ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A rounded panel, an icon, or a sprite or texture with rounded corners.
///
///     {"Style": "Panel"}
///     {"Color": "amber", "Radius": 16, "Outline": 2, "Shadow": 24}
///     {"Icon": "directions_car", "Color": "muted"}
///     {"Color": "teal", "Radius": 999, "Ring": 8, "Fill": "Clockwise", "FillAmount": 0.3}
class Picture final : public Graphic {
public:
    static void Describe(TypeBuilder<Picture>& type);

    // What it shows: the first of these that is set, else a panel. `Color` tints each.
    Ref<Engine::Texture> Texture;  ///< such as a camera's
    Ref<Engine::Sprite> Sprite;    ///< nine-sliced if it has a border
    std::string Icon;              ///< a Material icon, as large as fits

    bool KeepsAspect = false;  ///< for a sprite or texture: fit inside the rectangle rather than stretch over it

    float Radius = 0.0f;   ///< units; anything large makes a pill or a disc
    float Ring = 0.0f;     ///< above 0 a panel is hollow, with a rim this wide
    float Outline = 0.0f;  ///< units; inside a panel's edge, around an icon
    Engine::Color OutlineColor{1.0f, 1.0f, 1.0f, 0.16f};
    float Shadow = 0.0f;  ///< units of blur; it falls a little downwards
    Engine::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.4f};
    Engine::Color Gradient = Engine::Color::White;  ///< multiplies `Color` more and more towards one side
    Vector2 GradientTowards = Vector2::Down;

    FillDirection Fill = FillDirection::Right;

    /// How much is shown, from 0 to 1. A bar keeps its round ends.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    void Paint(WidgetPainter& painter, const Rect& area) const override;

protected:
    void OnContentLoaded() override;
    bool BlocksByDefault() const override { return IsPanel(); }

private:
    bool IsPanel() const;
    void PaintSweep(WidgetPainter& painter, const Rect& area) const;
    void PaintBar(WidgetPainter& painter, const Rect& area) const;
    void PaintWhole(WidgetPainter& painter, const Rect& area) const;
    void PaintShadow(WidgetPainter& painter, const Rect& area) const;
    void PaintPanel(WidgetPainter& painter, const Rect& area) const;
    void PaintIcon(WidgetPainter& painter, const Rect& area, const std::string& name, Engine::Color color,
                   float outline, Engine::Color outlineColor) const;
    void PaintIconSprite(WidgetPainter& painter, const Rect& area, const IconSprite& icon) const;
    void PaintImage(WidgetPainter& painter, const Rect& area, const Engine::Texture& texture, const Rect& region,
                    Vector4 border) const;
    Ink InkOver(const Rect& area, Engine::Color color) const;

    float fillAmount = 1.0f;
};

}  // namespace Engine
