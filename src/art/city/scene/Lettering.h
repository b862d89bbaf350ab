#pragma once

#include <map>

#include "art/city/layout/CityLayout.h"
#include "engine/base/Ref.h"

namespace Engine {
class Material;
}

namespace Art {

class MeshBuilder;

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
