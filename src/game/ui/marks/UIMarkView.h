#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
class Sprite;
class Widget;
class WidgetGroup;
}  // namespace Engine

namespace Game::GlobalComponent {

/// A marker's icon on the HUD.
class UIMarkViewBase : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIMarkViewBase>& type);

    Engine::Ref<Engine::Picture> m_Image;
    Engine::Ref<Engine::WidgetGroup> m_CanvasGroup;

    Engine::Widget& Rect();
    Engine::Color IconColor() const;
    void SetIconColor(Engine::Color color);
    void SetIconSprite(Engine::Ref<Engine::Sprite> sprite);

    /// It stays active.
    void Hide(bool isHidden);

    /// Where its target itself shows on the screen, in pixels, while it stands before the camera: the marker floats
    /// above that point.
    std::optional<Engine::Vector2> TargetOnScreen() const { return targetOnScreen; }
    void SetTargetOnScreen(std::optional<Engine::Vector2> point) { targetOnScreen = point; }

    /// Whether the way that it points matters more than the place of its target, as for the quest's marker, which
    /// tells how far to go: a marker that leads the way steps aside from the HUD by the shortest way, while one over
    /// a target nearby keeps close to it or is not shown.
    virtual bool LeadsTheWay() const { return false; }

private:
    Engine::Ref<Engine::Widget> m_Rect;
    std::optional<Engine::Vector2> targetOnScreen;
};

/// The quest's marker, which pulses, also in a pause, and tells the distance.
class UIMarkView final : public UIMarkViewBase {
public:
    static void Describe(Engine::TypeBuilder<UIMarkView>& type);

    Engine::Ref<Engine::Label> m_DistanceLabel;
    Engine::Color m_ColorA = Engine::Color::White;
    Engine::Color m_ColorB = Engine::Color::White;
    Engine::Curve m_Curve;  ///< from the first colour at 0 to the second at 1, by seconds

    void UpdateDistanceLabel(float distance);

    bool LeadsTheWay() const override { return true; }

protected:
    void OnFrame() override;

private:
    int lastDistance = 0;
};

}  // namespace Game::GlobalComponent
