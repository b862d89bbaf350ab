#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades and locks an object with all below it. Groups inside each other combine.
class WidgetGroup final : public Component {
public:
    static void Describe(TypeBuilder<WidgetGroup>& type);

    bool Interactable = true;  ///< when false, its controls look disabled and ignore presses, but still catch them
    bool Blocks = true;        ///< when false, touches pass through to what lies behind

    /// From 0 to 1. An invisible group still takes touches, unless it does not block.
    float Alpha() const { return alpha; }
    void SetAlpha(float value);

private:
    float alpha = 1.0f;
};

/// Cuts off whatever its descendants show outside its rectangle, and keeps touches there off them.
class ClipMask final : public Component {
public:
    static void Describe(TypeBuilder<ClipMask>& type);

    float Overhang = 0.0f;  ///< units shown beyond the edges, as room for shadows
};

}  // namespace Engine
