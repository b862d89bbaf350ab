/*
 * Draws both widgets from the stored settings, when they are enabled and after `updateQuality`,
 * and keeps no copy of its own. A click or a drag goes the other way, into the static operations
 * of `QualityManager`.
 */
#include "game/core/quality/QualityWidgets.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"

using namespace Engine;

namespace Game {

void QualityButton::Describe(TypeBuilder<QualityButton>& type) {
    type.Field("ApplyNow", &QualityButton::ApplyNow);
    type.Field("QualityLvl", &QualityButton::QualityLvl);
    type.Field("OnStateObject", &QualityButton::OnStateObject);
}
REGISTER_CLASS(QualityButton);

void QualityButton::OnCreate() {
    QualityManager::updateQuality.Connect(this, &QualityButton::Refresh);
    Find<Button>()->Clicked.Connect(this, &QualityButton::Choose);
}

void QualityButton::Refresh() {
    // The stored level decides, so among buttons for different levels at most one is lit, wherever
    // the level was changed.
    OnStateObject->SetActive(QualityLvl == QualityManager::QualityLvl());
}

void QualitySlider::Describe(TypeBuilder<QualitySlider>& type) {
    type.Field("ApplyNow", &QualitySlider::ApplyNow);
}
REGISTER_CLASS(QualitySlider);

void QualitySlider::OnCreate() {
    // The range comes first: setting it moves the slider, which must not count as the player's choice.
    slider = FindInChildren<Slider>();
    slider->SetRange(QualityManager::MinFarClipPlane, QualityManager::MaxFarClipPlane);
    slider->Changed.Connect(this, &QualitySlider::OnSliderChanged);
    QualityManager::updateQuality.Connect(this, &QualitySlider::Refresh);
}

void QualitySlider::Refresh() {
    // Setting it silently keeps a redraw from coming back through `OnSliderChanged` and being
    // stored again.
    slider->SetValueSilently(static_cast<float>(QualityManager::FarClipPlane()));
}

void QualitySlider::OnSliderChanged(float distance) {
    if (ApplyNow) {
        QualityManager::ChangeCameraCliping(distance);
    } else {
        // The camera stays as it is and the store gets whole metres, so 249.9 becomes 249.
        QualityManager::SetFarClipPlane(Math::TruncateToInt(distance));
    }
}

}  // namespace Game
