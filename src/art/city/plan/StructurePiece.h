#pragma once

#include <string>

#include "engine/base/List.h"
#include "engine/math/Color.h"
#include "engine/math/Pose.h"
#include "engine/render/Pattern.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Art {

enum class PieceShape {
    Box,
    Round,  ///< a prism of `Sides` sides
    Gable,  ///< a roof whose ridge runs along x
    Ramp,   ///< a wedge that rises towards +z
    Panel,  ///< one upright face that looks along +z
    Sheet,  ///< one level face that looks up
    Beam,   ///< from `At` to `To`, with `Size` x and z as its cross-section
};

/// What a piece is to the game: whether it is solid, and from how far it is seen.
enum class PieceRole {
    Building,  ///< solid and climbable; always drawn
    Ledge,     ///< solid and climbable; drawn near the camera only
    Barrier,   ///< solid and climbable; never drawn
    Ground,    ///< solid, to drive and walk on; always drawn
    Fixture,   ///< a solid obstacle; drawn near the camera only
    Trim,      ///< not solid; always drawn
    Detail,    ///< not solid; drawn near the camera only
};

/// The planes in which a piece, a part or a spot is repeated as its mirror image.
enum class Mirroring { None, X, Z, XZ };

/// How something is repeated inside a structure: in a row, round a pivot, and in mirrors.
struct Repetition {
    static void Describe(Engine::TypeBuilder<Repetition>& type);

    int Count = 1;
    Engine::Vector3 Step;   ///< metres from one copy to the next
    Engine::Vector3 Orbit;  ///< degrees that each further copy is swung about `Pivot`
    Engine::Vector3 Pivot;
    bool Upright = false;  ///< copies that are swung keep their rotation, like the cabins of a big wheel
    Mirroring Mirror = Mirroring::None;

    /// The pose of every copy, the given one first.
    Engine::List<Engine::Pose> Copies(const Engine::Pose& first) const;
};

/// One simple solid of a building or a structure. Triangles, colliders and the map are all made from it.
struct Piece : Repetition {
    static void Describe(Engine::TypeBuilder<Piece>& type);

    PieceShape Shape = PieceShape::Box;
    PieceRole Role = PieceRole::Building;

    Engine::Vector3 At;  ///< the middle of its base
    Engine::Vector3 To;  ///< the far end of a beam
    Engine::Vector3 Size = Engine::Vector3::One;
    Engine::Vector3 Turn;                          ///< degrees about `At`
    Engine::Vector2 Taper = Engine::Vector2::One;  ///< the top's size in x and z, as a share of the base's
    int Sides = 8;
    float Chamfer = 0.0f;   ///< metres cut off the upright edges of a box
    float Hollow = 0.0f;    ///< above 0 it is an open ring whose wall is this many metres thick
    float Overhang = 0.0f;  ///< metres by which it is drawn wider than it is solid, so that eaves stop no climber
    bool Underside = true;  ///< off where nobody can look under it
    /// Drawn apart from the rest and faded while it stands in the camera's way, with the other see-through pieces of
    /// its copy of a structure; the camera passes a solid one. For posts and poles that would otherwise fill the view.
    bool SeeThrough = false;
    /// Drawn away, in a fine pattern that thickens towards the lens, where it comes within a metre and a half of the
    /// camera: an awning's underside, which the camera that follows the hero along a shop front passes under.
    bool ClearsNearLens = false;
    /// Drawn apart from the rest of its square, with the other pieces there that are: a square is drawn whole wherever
    /// any of it is in sight, so a long row of small posts at its edge, such as bollards along a shore, would cost its
    /// triangles in every view over the square that leaves the row behind.
    bool DrawnApart = false;

    Engine::Color Color = Engine::Color::Clear;  ///< clear: the colour that its structure was placed with
    Engine::List<Engine::Color> Colors;          ///< in place of `Color`: each copy draws one
    Engine::Pattern Walls = Engine::Pattern::None;
    float StoreyHeight = 3.3f;                      ///< metres; windows are fitted to the nearest whole storey
    Engine::Color TopColor = Engine::Color::Clear;  ///< of the top and of slopes; clear: as the walls
    Engine::Pattern Top = Engine::Pattern::None;
    float BaseHeight = 0.0f;  ///< metres of wall at the bottom that look different, such as a floor of shops
    Engine::Color BaseColor = Engine::Color::Clear;  ///< clear: as the walls
    Engine::Pattern Base = Engine::Pattern::None;
    /// The outward ways, in its own x and z, of the sides whose bottom is walled as the rest of them: the backs of a
    /// row of shops, which face a yard and not the street.
    Engine::List<Engine::Vector2> PlainSides;
    float Gloss = 0.0f;  ///< 0 to 1
    float Glow = 0.0f;   ///< 0 to 1

    std::string Text;  ///< capitals on its +z face; "*" is the caption that its structure was given
    Engine::Color TextColor = Engine::Color::White;

    bool IsSolid() const { return Role != PieceRole::Trim && Role != PieceRole::Detail; }
    bool IsDrawnFromAfar() const {
        return Role == PieceRole::Building || Role == PieceRole::Ground || Role == PieceRole::Trim;
    }
};

}  // namespace Art
