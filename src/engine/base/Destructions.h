#pragma once

#include <cstdint>

namespace Engine {

/// Grows whenever an object is destroyed: while it stands still, whatever object was alive still is.
std::uint64_t DestroyedObjectCount();

}  // namespace Engine
