#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// The turning face of the prize wheel, under the pointer at its top. Once a sector lights up as the prize, the face
/// glides round until that sector stands under the pointer, and it stays there for the next spin. Its labels stay
/// upright as it turns, so none is read upside down.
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

    /// Whether the lit sector stands under the pointer.
    bool IsPrizeUnderPointer() const;

protected:
    void OnFrame() override;
};

}  // namespace Game
