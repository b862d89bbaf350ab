/*
 * Turns the wheel's face a little each frame until the prize's sector stands under the pointer.
 * The sector comes from TurnTo or, without one, from the first sector whose light is on.
 */
#include "game/app/spin/PrizeWheelFace.h"

#include <cmath>

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(PrizeWheelFace);

void PrizeWheelFace::Describe(TypeBuilder<PrizeWheelFace>& type) {
    type.Field("Sectors", &PrizeWheelFace::Sectors);
    type.Field("Labels", &PrizeWheelFace::Labels);
    type.Field("SectorDegrees", &PrizeWheelFace::SectorDegrees);
    type.Field("GlidePerSecond", &PrizeWheelFace::GlidePerSecond);
    type.Method("AngleToShow", &PrizeWheelFace::AngleToShow);
    type.Property("LitSector", &PrizeWheelFace::LitSector);
    type.Property("AimedSector", &PrizeWheelFace::AimedSector);
    type.Property("IsPrizeUnderPointer", &PrizeWheelFace::IsPrizeUnderPointer);
}

// The middle lies half a sector clockwise of the sector's own angle. With z at 300 and 60-degree
// sectors it is 270, and turning back by that wraps to 90.
float PrizeWheelFace::AngleToShow(int sector) const {
    const float middle = Sectors[sector]->LocalEulerAngles().z - SectorDegrees * 0.5f;
    return Math::DeltaAngle(0.0f, -middle);
}

int PrizeWheelFace::LitSector() const {
    for (int sector = 0; sector < Sectors.Count(); ++sector) {
        const Transform& sectorTransform = *Sectors[sector];
        if (sectorTransform.ChildCount() > 0 && sectorTransform.Child(0).GetObject().IsActive()) {
            return sector;
        }
    }
    return -1;
}

void PrizeWheelFace::TurnTo(int sector) {
    // An index outside the list clears the aim, so the lit sector counts again.
    aimedSector = Sectors.HasIndex(sector) ? sector : -1;
}

int PrizeWheelFace::PrizeSector() const {
    return aimedSector >= 0 ? aimedSector : LitSector();
}

bool PrizeWheelFace::IsPrizeUnderPointer() const {
    // The glide covers a share of what is left, so it comes close rather than landing exactly.
    constexpr float Tolerance = 1.0f;  ///< degrees
    const int prize = PrizeSector();
    return prize >= 0 &&
           std::abs(Math::DeltaAngle(GetTransform().LocalEulerAngles().z, AngleToShow(prize))) < Tolerance;
}

void PrizeWheelFace::OnFrame() {
    if (const int prize = PrizeSector(); prize >= 0) {
        // At 60 frames a second this is a tenth of the way left. The clamp keeps a long frame from
        // overshooting.
        const float share = Math::Clamp01(GlidePerSecond * Time::UnscaledDelta());
        const float angle = Math::LerpAngle(GetTransform().LocalEulerAngles().z, AngleToShow(prize), share);
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
    // This follows the turn, which would otherwise leave the labels tilted until the next frame.
    for (const Ref<Transform>& label : Labels) {
        label->SetRotation(Quaternion::Identity);
    }
}

}  // namespace Game
