#pragma once

#include "art/city/plan/StructurePiece.h"
#include "engine/scene/DataAsset.h"

namespace Art {

class Structure;

/// Another structure that stands inside this one.
struct StructurePart : Repetition {
    static void Describe(Engine::TypeBuilder<StructurePart>& type);

    Engine::Ref<Art::Structure> Structure;
    Engine::Vector3 At;
    float Facing = 0.0f;                         ///< degrees of yaw
    Engine::Color Color = Engine::Color::Clear;  ///< for its pieces that have none; clear: handed on from above
    std::string Caption;
};

/// A named place or a spot that a structure brings with it.
struct StructurePlace : Repetition {
    static void Describe(Engine::TypeBuilder<StructurePlace>& type);

    std::string Name;  ///< "Roof" on the site "Hospital" is the place "HospitalRoof"; empty: the site's own name
    std::string Kind;  ///< makes it a spot of this kind, without a name
    Engine::Vector3 At;
    float Facing = 0.0f;  ///< degrees of yaw
};

/// Something hand-made, from a roof vent to a military base. It stands on its origin and its front is +z.
class Structure final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<Structure>& type);

    Engine::Vector2 Lot;                             ///< metres in x and z that it takes up, about its origin
    Engine::Pattern Ground = Engine::Pattern::None;  ///< of its lot in a block; none: the district's
    Engine::Color GroundColor;
    bool Wooded = false;      ///< the district's trees may grow on its lot
    Engine::Vector2 Pit;      ///< metres in x and z of ground left open about its origin, for stairs
    bool ClearFront = false;  ///< nobody stands on the pavement before it, for the hero comes out there, as up stairs
    Engine::List<Engine::Vector2> Pond;  ///< the outline of a pond about its origin, anticlockwise

    Engine::List<Piece> Pieces;
    Engine::List<StructurePart> Parts;
    Engine::List<StructurePlace> Places;
};

}  // namespace Art
