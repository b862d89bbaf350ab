#pragma once

#include "engine/math/Vector.h"

namespace Engine {

class Material;

/// An interface for components beside a camera that rework its finished picture. Enabled ones apply in their order.
class ImageEffect {
public:
    /// The material through which a picture of this many pixels is drawn again, as its "_MainTex"; with none it stays.
    virtual const Material* PrepareEffect(Vector2 pictureSize) = 0;

protected:
    virtual ~ImageEffect() = default;
};

}  // namespace Engine
