#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class Material;
class Widget;
class WidgetPainter;

/// Something that is drawn in a widget's rectangle: a `Picture` or a `Label`. An object may have several, which are
/// drawn in order.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Engine::Color Color = Engine::Color::White;

    /// In place of the usual one; its shader includes "include/Widget.glsl". It costs a draw call.
    Ref<Engine::Material> Material;

    /// Multiplies the colour's alpha, so that a fade need not know the colour.
    float Opacity = 1.0f;

    /// Whether it keeps touches from what lies behind. Unless set, plain panels do, and icons, images and text do not.
    bool Blocks() const { return blocks.value_or(BlocksByDefault()); }
    void SetBlocks(bool value) { blocks = value; }

    /// Takes on the fields of one of the theme's styles.
    void SetStyle(const std::string& name);
    const std::string& Style() const { return style; }

    Widget& GetWidget() const;

    virtual void Paint(WidgetPainter& painter, const Rect& area) const = 0;

protected:
    void OnCreate() override;

    virtual bool BlocksByDefault() const { return false; }

private:
    std::optional<bool> blocks;
    std::string style;
};

}  // namespace Engine
