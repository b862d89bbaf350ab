/*
 * Ties the fields of hand-made structures, of their parts and of their places to names in content.
 * Parts and places take the fields of Repetition too, so one entry can stand for a whole row, ring
 * or mirrored set. A part refers to a structure again, which is how large ones are put together
 * from smaller ones.
 */
#include "art/city/plan/Structure.h"

#include "engine/scene/Essentials.h"

namespace Art {

using namespace Engine;

REGISTER_CLASS(Structure);

void StructurePart::Describe(TypeBuilder<StructurePart>& type) {
    type.Inherits<Repetition>();
    type.Field("Structure", &StructurePart::Structure);
    type.Field("At", &StructurePart::At);
    type.Field("Facing", &StructurePart::Facing);
    type.Field("Color", &StructurePart::Color);
    type.Field("Caption", &StructurePart::Caption);
}

void StructurePlace::Describe(TypeBuilder<StructurePlace>& type) {
    type.Inherits<Repetition>();
    type.Field("Name", &StructurePlace::Name);
    type.Field("Kind", &StructurePlace::Kind);
    type.Field("At", &StructurePlace::At);
    type.Field("Facing", &StructurePlace::Facing);
}

void Structure::Describe(TypeBuilder<Structure>& type) {
    type.Field("Lot", &Structure::Lot);
    type.Field("Ground", &Structure::Ground);
    type.Field("GroundColor", &Structure::GroundColor);
    type.Field("Wooded", &Structure::Wooded);
    type.Field("Pit", &Structure::Pit);
    type.Field("ClearFront", &Structure::ClearFront);
    type.Field("Pond", &Structure::Pond);
    type.Field("Pieces", &Structure::Pieces);
    type.Field("Parts", &Structure::Parts);
    type.Field("Places", &Structure::Places);
}

}  // namespace Art
