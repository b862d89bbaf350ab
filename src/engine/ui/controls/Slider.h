#pragma once

#include "engine/ui/controls/Control.h"

namespace Engine {

class Picture;
class Widget;

/// A number in a range, from left to right, that the player drags; or with `IsReadOnly` a bar that only shows one.
class Slider final : public Control, public DragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    Ref<Picture> Fill;   ///< filled as far as the value
    Ref<Widget> Handle;  ///< anchored as far across its parent as the value
    bool WholeNumbers = false;
    bool IsReadOnly = false;

    /// On every real change, also when code or a new range causes it.
    Signal<float> Changed;

    float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueSilently(float wanted);

    float Minimum() const { return minimum; }
    float Maximum() const { return maximum; }
    void SetRange(float low, float high);
    void SetMinimum(float low) { SetRange(low, maximum); }
    void SetMaximum(float high) { SetRange(minimum, high); }

    /// The value from 0 at the minimum to 1 at the maximum.
    float Fraction() const;
    void SetFraction(float fraction);

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    bool WantsPresses() const override { return !IsReadOnly; }
    bool WantsDrags() const override { return !IsReadOnly; }

protected:
    void OnEnable() override;

private:
    float minimum = 0.0f;
    float maximum = 1.0f;
    float value = 0.0f;
};

}  // namespace Engine
