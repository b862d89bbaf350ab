#pragma once

#include <cstdint>

namespace Engine {

/// Grows whenever an object is destroyed: while it stands still, whatever object was alive still is.
std::uint64_t DestroyedObjectCount();

/// The same for scene objects alone, whose transforms die with them: many more objects of other kinds come and go.
std::uint64_t DestroyedSceneObjectCount();
void CountDestroyedSceneObject();

}  // namespace Engine
