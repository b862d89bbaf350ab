#pragma once

#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Text in a widget's rectangle, with the tags of `ParseRichText`. Text that does not fit wraps, then shrinks.
///
///     {"Style": "Title", "Text": "Daily reward"}
///     {"Text": "<color=money><icon=payments></color> 1 250", "Align": "Right", "Size": 36}
class Label final : public Graphic, public WidgetContent {
public:
    static void Describe(TypeBuilder<Label>& type);

    Typeface Weight = Typeface::Regular;
    Anchor Align = Anchor::Center;
    Insets Padding;
    bool Wraps = true;
    float SmallestScale = 0.6f;  ///< how far it may shrink to fit; 1 for never
    bool UpperCase = false;
    float LineHeight = 1.25f;  ///< ems
    float Tracking = 0.0f;     ///< ems added between characters

    float Outline = 0.0f;  ///< units, up to an eighth of the size
    Engine::Color OutlineColor{0.04f, 0.05f, 0.08f, 1.0f};
    float Shadow = 0.0f;  ///< units of blur
    Engine::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.6f};

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    /// Units an em.
    float Size() const { return size; }
    void SetSize(float value);

    /// The address of the link under a screen point, or none.
    std::optional<std::string> LinkAt(Vector2 pixel) const;

    /// The text as it is set in its rectangle.
    const TextLayout& Layout() const;

    /// The part of the rectangle that the set text covers, in the object's own coordinates.
    Rect TextArea() const;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Paint(WidgetPainter& painter, const Rect& area) const override;

protected:
    void OnContentLoaded() override;

private:
    /// What the layout depends on besides the text. It is made again only when something has changed.
    struct LayoutInputs {
        TextMetrics Metrics;
        Vector2 Room;
        Typeface Weight = Typeface::Regular;
        float SmallestScale = 0.0f;
        bool UpperCase = false;

        bool operator==(const LayoutInputs&) const = default;
    };

    RichText Parse() const;
    TextMetrics MetricsFor(float width) const;
    const TextLayout& LayoutIn(Vector2 room) const;
    Vector2 TopLeftIn(const Rect& area) const;
    void ContentChanged();

    std::string text;
    float size = 32.0f;

    mutable LayoutInputs laidOutFor;
    mutable std::string laidOutText;
    mutable TextLayout layout;
};

}  // namespace Engine
