#pragma once

#include <map>

#include "art/city/layout/CityLayout.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace Engine {
class Material;
}

namespace Art {

class MeshBuilder;

/// The picture that holds the signs' words. Drawing keeps its own copy, so its pixels are let go once drawn and set
/// again if asked for.
class LetteringPicture final : public Engine::Texture {
public:
    static void Describe(Engine::TypeBuilder<LetteringPicture>& type);

    /// Each word at its place, in pixels, on a picture of this size.
    void Lay(std::map<std::string, Engine::Rect> wordAreas, std::array<int, 2> pixels);

    int Width() const override { return size[0]; }
    int Height() const override { return size[1]; }

protected:
    void Generate(Engine::Image& picture) const override;
    bool IsReleasedOnceDrawn() const override { return true; }

private:
    std::map<std::string, Engine::Rect> areas;
    std::array<int, 2> size{};
};

/// The words on the city's signs: each is set once into one shared picture, and printed from there.
class Lettering {
public:
    explicit Lettering(const Engine::List<PlacedPiece>& pieces);

    /// The material that the prints are drawn with.
    Engine::Ref<Engine::Material> Ink() const { return ink; }

    /// Prints a piece's text, if it has one, as large as fits on its front.
    void Draw(MeshBuilder& mesh, const PlacedPiece& placed) const;

private:
    std::map<std::string, Engine::Rect> areas;  ///< in pixels
    Engine::Vector2 pictureSize;
    Engine::Ref<Engine::Material> ink;
};

}  // namespace Art
