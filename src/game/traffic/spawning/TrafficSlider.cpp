/*
 * Carries the density setting between the slider, the quality settings and the running traffic. A
 * change of the slider is stored through `QualityManager`, while the handlers for the limit
 * signals refresh the slider and copy the count into the traffic manager, if there is one. The
 * slider reference is static, so that refresh needs no component.
 */
#include "game/traffic/spawning/TrafficSlider.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/CoreLinks.h"
#include "game/core/quality/QualityManager.h"
#include "game/traffic/TrafficManager.h"

using namespace Engine;

namespace Game::Traffic {

namespace {

// The member pointer fixes at compile time which of the manager's limits a handler writes.
template <int TrafficManager::*Limit>
void PushLimit(int count) {
    TrafficSlider::UpdteValue();
    if (TrafficManager::HasInstance()) {
        (*TrafficManager::Instance()).*Limit = count;
    }
}

const bool areLimitsLinked = CoreLinks::Register([](CoreLinks& links) {
    links.VehicleLimitSet.Connect(&PushLimit<&TrafficManager::MaxCountVehicles>);
    links.PedestrianLimitSet.Connect(&PushLimit<&TrafficManager::MaxCountPedestrians>);
});

}  // namespace

REGISTER_CLASS(TrafficSlider);

void TrafficSlider::Describe(TypeBuilder<TrafficSlider>& type) {
    type.Method("UpdteValue", &TrafficSlider::UpdteValue);
    type.Method("ChangeDensity", &TrafficSlider::ChangeDensity);
}

void TrafficSlider::OnCreate() {
    DensitySlider = Find<Slider>();
}

void TrafficSlider::UpdteValue() {
    if (DensitySlider) {
        // The pedestrian count stands for both limits, since `ChangeDensity` stores one number for
        // the two.
        DensitySlider->SetValueSilently(static_cast<float>(QualityManager::CountPedestrians()));
    }
}

void TrafficSlider::ChangeDensity(float density) {
    // The fraction is dropped, so 12.9 is stored as 12.
    QualityManager::SetCountPedestrians(Math::TruncateToInt(density));
    QualityManager::SetCountVehicles(Math::TruncateToInt(density));
}

}  // namespace Game::Traffic
