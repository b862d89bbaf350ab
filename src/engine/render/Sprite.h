#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

class Texture;

/// A part of a texture that is shown as one picture, in a widget or in the world.
class Sprite : public DataAsset {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    /// A new asset that shows the whole texture.
    static Sprite& Create(Ref<Engine::Texture> texture);

    Ref<Engine::Texture> Texture;
    Rect Area;                     ///< pixels of the texture, from its bottom left; empty for all of it
    Vector4 Border;                ///< pixels at the left, bottom, right and top that keep their size when it stretches
    Vector2 Pivot{0.5f, 0.5f};     ///< the point that sits on the object, as fractions of the size
    float PixelsPerUnit = 100.0f;  ///< its scale in the world

    /// `Area`, or the whole texture.
    Rect PixelArea() const;

    /// The same as fractions of the texture.
    Rect UvArea() const;

    /// Where it lies around its object in the world.
    Rect LocalArea() const;

    /// How opaque its picture is at a point of `LocalArea`, from 0 to 1; 0 outside it.
    float OpacityAt(Vector2 local) const;
};

}  // namespace Engine
