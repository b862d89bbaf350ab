/*
 * Describes the fields that graphics share, applies named styles to them and finds the widget they
 * are drawn in.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widget.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Priority(Priority::EngineParts);
    // First, so that the fields written beside it override the style.
    type.Property("Style", &Graphic::Style, &Graphic::SetStyle);
    type.Field("Color", &Graphic::Color);
    type.Field("Material", &Graphic::Material);
    type.Field("Opacity", &Graphic::Opacity);
    // Describes the optional itself, so a graphic that never sets it keeps following
    // `BlocksByDefault`.
    type.Field("Blocks", &Graphic::blocks);
}

// Applying a style again can overwrite fields that were changed since.
void Graphic::SetStyle(const std::string& name) {
    Theme::ApplyStyle(*this, name);
    style = name;
}

Widget& Graphic::GetWidget() const {
    return Widget::Of(GetObject());
}

void Graphic::OnCreate() {
    GetWidget();
}

}  // namespace Engine
