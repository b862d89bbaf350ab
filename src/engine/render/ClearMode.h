#pragma once

namespace Engine {

/// What a picture shows where nothing is drawn.
enum class ClearMode {
    Sky,
    Color,
    Depth,  ///< whatever earlier cameras have left there
};

}  // namespace Engine
