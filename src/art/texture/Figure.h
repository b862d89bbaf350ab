#pragma once

#include <optional>
#include <string>

#include "art/mesh/Paints.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Art {

/// One layer of a `ShapeTexture`. The picture runs from -1 to 1 both ways, with y up.
struct Figure {
    static void Describe(Engine::TypeBuilder<Figure>& type);

    // What it is; with none of these it fills the picture.
    std::optional<float> Circle;            ///< radius
    std::optional<Engine::Vector2> Box;     ///< size
    Engine::List<Engine::Vector2> Polygon;  ///< corners

    float Round = 0.0f;   ///< grows it all round, which rounds its corners
    float Stroke = 0.0f;  ///< above 0, only a line this wide along its edge
    float Soft = 0.0f;    ///< width of the fade inwards from the edge

    std::string Color = "#FFFFFF";  ///< see `Paints`; "#RRGGBBAA" lets the layers below show
    std::string TopColor;           ///< makes a gradient from `Color` at the bottom of the picture
    float Mottle = 0.0f;            ///< share by which noise thins it out
    float MottleScale = 4.0f;       ///< blotches across half the picture
    bool Erases = false;            ///< cuts a hole instead of painting

    Engine::Vector2 At;
    float Turn = 0.0f;  ///< degrees, anticlockwise
    int Repeat = 1;
    Engine::Vector2 Step;  ///< from one copy to the next
    float Spin = 0.0f;     ///< degrees from one copy to the next, about the picture's centre
};

/// Paints figures over one another on a clear picture, with smooth edges.
Engine::Image PaintFigures(const Engine::List<Figure>& figures, const Paints& paints, int width, int height);

}  // namespace Art
