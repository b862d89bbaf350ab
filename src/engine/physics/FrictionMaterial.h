#pragma once

#include "engine/physics/Surface.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

/// A surface that colliders share; "physics/Materials" holds the usual ones. A collider reads it when it is given one.
class FrictionMaterial final : public DataAsset, public Surface {
public:
    static void Describe(TypeBuilder<FrictionMaterial>& type);
};

}  // namespace Engine
