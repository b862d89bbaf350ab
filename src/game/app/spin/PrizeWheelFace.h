#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// The turning face of the prize wheel, under the pointer at its top. Told the prize as the wheel starts to spin, the
/// face glides round while the wheel is a blur, so that the wheel comes to rest with that sector under the pointer;
/// a sector that lights up without being told glides there afterwards. It stays there for the next spin. Its labels
/// stay upright as it turns, so none is read upside down.
class PrizeWheelFace final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PrizeWheelFace>& type);

    /// One per sector: the sector, turned clockwise from the top by minus its z angle; its first child lights up.
    Engine::List<Engine::Ref<Engine::Transform>> Sectors;
    Engine::List<Engine::Ref<Engine::Transform>> Labels;
    float SectorDegrees = 60.0f;
    float GlidePerSecond = 6.0f;  ///< the share of the way left that the face turns in a second, roughly

    /// The face's angle that puts the middle of that sector under the pointer.
    float AngleToShow(int sector) const;

    /// The sector that has lit up as the prize; -1 while none has.
    int LitSector() const;

    /// Glide so that this sector stands under the pointer, from now on.
    void TurnTo(int sector);

    /// The sector that it was last told to turn to; -1 when none.
    int AimedSector() const { return aimedSector; }

    /// Whether the prize, told or lit, stands under the pointer.
    bool IsPrizeUnderPointer() const;

protected:
    void OnFrame() override;

private:
    /// The told sector, else the lit one; -1 for neither.
    int PrizeSector() const;

    int aimedSector = -1;
};

}  // namespace Game
