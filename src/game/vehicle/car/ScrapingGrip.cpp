#include "game/vehicle/car/ScrapingGrip.h"

#include "engine/physics/WheelCollider.h"

using namespace Engine;

namespace Game::Vehicle {

void ScrapingGrip::Take(const List<Ref<WheelCollider>>& wheels) {
    Release();
    for (const Ref<WheelCollider>& wheel : wheels) {
        tyres.push_back({wheel, wheel->SidewaysGrip()});
    }
}

void ScrapingGrip::Apply(bool isScraping, float share) const {
    for (const Tyre& tyre : tyres) {
        const float grip = isScraping ? tyre.Grip * share : tyre.Grip;
        // Most steps touch nothing: a wheel told again what it holds would be rebuilt for nothing.
        if (tyre.Wheel->SidewaysGrip() != grip) {
            tyre.Wheel->SetSidewaysGrip(grip);
        }
    }
}

void ScrapingGrip::Release() {
    Apply(false, 1.0f);
    tyres.clear();
}

}  // namespace Game::Vehicle
