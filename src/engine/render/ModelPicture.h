#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace Engine {

class Material;
class Mesh;
class SceneObject;

/// A picture of a model on a clear background, such as an item's icon. It is rendered when it is first shown, so it
/// costs nothing before. Give it a template, a mesh or both.
class ModelPicture final : public Texture {
public:
    static void Describe(TypeBuilder<ModelPicture>& type);

    Ref<SceneObject> Template;  ///< its meshes are drawn as they stand in the file, and it never comes to life
    Ref<Engine::Mesh> Mesh;
    Ref<Engine::Material> Material;  ///< for `Mesh`
    Vector2 Size{192.0f, 192.0f};    ///< pixels
    float Yaw = 35.0f;               ///< degrees round the model: 0 shows its front (+z), 90 its right side (+x)
    float Pitch = 18.0f;             ///< degrees above it
    float Roll = 0.0f;               ///< degrees by which it leans anticlockwise in the picture
    float Fill = 0.9f;               ///< share of the picture that it takes up

    int Width() const override { return std::max(Math::RoundToInt(Size.x), 1); }
    int Height() const override { return std::max(Math::RoundToInt(Size.y), 1); }

protected:
    void Generate(Image& picture) const override;
};

}  // namespace Engine
