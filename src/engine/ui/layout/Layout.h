#pragma once

#include "engine/base/List.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Gives each switched-on child a slot, in which the child is anchored as it would be in a parent. It notices by itself
/// when children come, go or change places.
class Layout : public Component, public WidgetContent {
public:
    static void Describe(TypeBuilder<Layout>& type);

    Insets Padding;
    float Spacing = 16.0f;  ///< units between slots

    /// Puts the children in their slots within the given rectangle of this object.
    void Arrange(const Rect& area);

protected:
    void OnEnable() override;

    /// The children that take part, in order.
    List<Ref<Widget>> Items() const;

    /// The length of all the spacing between a number of slots.
    float Gaps(int count) const;

    virtual List<Rect> Slots(const List<Ref<Widget>>& items, const Rect& room) const = 0;
};

/// Where a stack's children stand when they leave room over.
enum class Packing { Start, Center, End };

/// What `Row` and `Column` share. Along the stack a child gets its own size, else that of its text or layout, else an
/// equal share of what is left; `Widget::Grow` asks for a share in any case. Across it, a slot spans the stack.
class Stack : public Layout {
public:
    static void Describe(TypeBuilder<Stack>& type);

    Packing Pack = Packing::Start;

protected:
    struct Span {
        float Start = 0.0f;
        float Length = 0.0f;
    };

    /// Shares a length among items that want the given parts of it.
    List<Span> Share(const List<Ref<Widget>>& items, const List<float>& wanted, float length) const;
};

/// Children side by side, from the left.
class Row final : public Stack {
public:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;

protected:
    List<Rect> Slots(const List<Ref<Widget>>& items, const Rect& room) const override;
};

/// Children under each other, from the top.
class Column final : public Stack {
public:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;

protected:
    List<Rect> Slots(const List<Ref<Widget>>& items, const Rect& room) const override;
};

/// Children in equal cells, row by row from the top left.
class Tiles final : public Layout {
public:
    static void Describe(TypeBuilder<Tiles>& type);

    Vector2 Cell{200.0f, 200.0f};  ///< units; with `Columns` set, a width of 0 shares out the whole width
    int Columns = 0;               ///< 0: as many as fit
    Anchor Align = Anchor::Top;    ///< of the whole block

    float ContentWidth() const override;
    float ContentHeight(float width) const override;

protected:
    List<Rect> Slots(const List<Ref<Widget>>& items, const Rect& room) const override;

private:
    int ColumnsIn(float width) const;
    float HeightOf(int itemCount, int columns) const;
};

}  // namespace Engine
