/*
 * Turns a tree of shapes into one mesh by walking it depth first. Each group hands its settings
 * down by value through Within, so what a shape changes reaches its own contents but not its
 * neighbours. Placements pile up on the one MeshBuilder as the walk goes down and come off as it
 * returns. Shapes are made in the order of their lists, which matters to decals, since they print
 * on what their group has made before them.
 */
#include "art/mesh/BuildShapes.h"

#include "art/mesh/MeshBuilder.h"
#include "art/mesh/ShapeMesh.h"
#include "engine/base/Text.h"

namespace Art {

using namespace Engine;

namespace {

/// What a group hands down to its shapes.
struct Inherited {
    Art::Paints Paints;
    std::string Color = "#FFFFFF";
    std::string Bone;
    int Sides = 10;
    float Square = 0.0f;
    float Smooth = Shading{}.SmoothDegrees;
    bool SwapsSides = false;
    bool IsCoarse = false;
    std::size_t FirstTriangle = 0;  ///< of the group, for its decals
    int Depth = 0;
};

// Settles what holds inside a shape. The colours of a used mesh only fill in names that are not
// known yet, so they act as defaults: if it calls "trim" red and the surroundings call it blue, it
// is blue. The shape's own colours come last and replace both.
Inherited Within(Inherited outer, const Shape& shape) {
    if (shape.Use) {
        for (const auto& [name, description] : shape.Use->Colors) {
            if (!outer.Paints.Own.Contains(name)) {
                outer.Paints.Own[name] = description;
            }
        }
    }
    for (const auto& [name, description] : shape.Colors) {
        outer.Paints.Own[name] = description;
    }
    outer.Color = shape.Color.empty() ? outer.Color : shape.Color;
    outer.Bone = shape.Bone.empty() ? outer.Bone : shape.Bone;
    // These are optionals rather than numbers with a special value, because 0 is a setting of its
    // own, such as a Smooth of 0 that shows every facet.
    outer.Sides = shape.Sides.value_or(outer.Sides);
    outer.Square = shape.Square.value_or(outer.Square);
    outer.Smooth = shape.Smooth.value_or(outer.Smooth);
    return outer;
}

// One scale for each copy, the unmirrored one first. The fourth copy of XZ is flipped twice, which
// amounts to half a turn about y.
List<Vector3> MirrorScales(Mirror mirror) {
    switch (mirror) {
        case Mirror::X:
            return {{1, 1, 1}, {-1, 1, 1}};
        case Mirror::Y:
            return {{1, 1, 1}, {1, -1, 1}};
        case Mirror::Z:
            return {{1, 1, 1}, {1, 1, -1}};
        case Mirror::XZ:
            return {{1, 1, 1}, {-1, 1, 1}, {1, 1, -1}, {-1, 1, -1}};
        case Mirror::None:
            break;
    }
    return {Vector3::One};
}

// "Hand.R" becomes "Hand.L" and the other way round; a name without such an ending stays as it is.
std::string OnOtherSide(std::string bone) {
    if (bone.ends_with(".R") || bone.ends_with(".L")) {
        bone.back() = bone.back() == 'R' ? 'L' : 'R';
    }
    return bone;
}

/// The same shape for the distance: half as many sides, and no bevels, which are smaller than a pixel there.
Solid MakeCoarseSolid(Shape shape, int sides, float squareness) {
    constexpr int FewestSides = 4;
    // 10 sides become 5, and 5 become 4 rather than 3. The smaller number is taken below, so a
    // shape that asks for 3 sides keeps 3 and does not gain one.
    const int coarseSides = std::max(FewestSides, (sides + 1) / 2);
    shape.Bevel = 0.0f;
    return MakeSolid(shape, std::min(sides, coarseSides), squareness);
}

class Walker {
public:
    MeshData Take() { return builder.Take(); }

    /// Ends a part at the triangles made so far.
    void EndPart(std::vector<MeshPart>& parts) const {
        const auto end = static_cast<std::uint32_t>(builder.TriangleCount() * 3);
        // Parts follow each other without gaps: after one of 10 triangles, the next starts at
        // index 30.
        const std::uint32_t start = parts.empty() ? 0 : parts.back().FirstIndex + parts.back().IndexCount;
        parts.push_back({start, end - start});
    }

    void AddGroup(const List<Shape>& shapes, Inherited inherited) {
        constexpr int DeepestNesting = 32;
        // The depth is counted in this call's own copy, so it measures nesting and not the number
        // of groups. A mesh that contains itself would otherwise recurse without end.
        if (++inherited.Depth > DeepestNesting) {
            throw Error("a mesh uses itself");
        }
        // Taken before the first shape is made, so that a decal in this group cannot print on what
        // stood there earlier.
        inherited.FirstTriangle = builder.TriangleCount();
        for (int index = 0; index < shapes.Count(); ++index) {
            try {
                Validate(shapes[index]);
                AddCopies(shapes[index], Within(inherited, shapes[index]));
            } catch (const Error& error) {
                // Each level puts its own place in front, counted from 1, so a nested fault reads
                // "shape 2: shape 1: ...".
                throw Error("shape {}: {}", index + 1, error.what());
            }
        }
    }

private:
    // Makes the copies a shape asks for, each under three nested placements: the mirror outermost,
    // then the step and spin of the copy, then the shape's own place. Mirrors therefore flip about
    // the origin of the group, and a Spin of 90 degrees about y with four repeats sets a shape
    // with an At of (1, 0, 0) in a ring around it.
    void AddCopies(const Shape& shape, Inherited inherited) {
        // A colour without paint leaves the shape out. For a group that goes for its whole
        // contents, even if they name colours of their own.
        if (!inherited.Paints.Find(inherited.Color)) {
            return;
        }
        const bool outerSwapsSides = inherited.SwapsSides;
        for (const Vector3 mirror : MirrorScales(shape.Mirror)) {
            const auto mirrored = builder.Place({}, {}, mirror);
            // Only a flip in x exchanges left and right, and a second one inside the first changes
            // them back.
            inherited.SwapsSides = outerSwapsSides != (mirror.x < 0.0f);
            for (int copy = 0; copy < shape.Repeat; ++copy) {
                const auto steps = static_cast<float>(copy);
                const auto repeated = builder.Place(shape.Step * steps, Quaternion::Euler(shape.Spin * steps));
                const auto placed = builder.Place(shape.At, Quaternion::Euler(shape.Turn), shape.Scale);
                AddOne(shape, inherited);
            }
        }
    }

    void AddOne(const Shape& shape, const Inherited& inherited) {
        if (shape.Use) {
            AddGroup(shape.Use->Shapes, inherited);
        } else if (!shape.Group.empty()) {
            AddGroup(shape.Group, inherited);
        } else if (!shape.Decal.empty()) {
            AddDecal(shape, inherited);
        } else {
            AddSolid(shape, inherited);
        }
    }

    void AddDecal(const Shape& shape, const Inherited& inherited) {
        // The builder prints (x, y) from +z. Seen from +x or +y, a shape's pairs of numbers are a mirror image of that.
        Pose view;
        if (shape.Axis == Axis::X) {
            view = {{}, Quaternion::Euler(0, 90, 0), {-1, 1, 1}};
        } else if (shape.Axis == Axis::Y) {
            view = {{}, Quaternion::Euler(-90, 0, 0), {1, -1, 1}};
        }
        const auto turned = builder.Place({}, view.Rotation, view.Scale);
        // AddCopies has already made sure that this colour has a paint.
        builder.Decal(shape.Decal, *inherited.Paints.Find(inherited.Color), shape.Lift, inherited.FirstTriangle);
    }

    void AddSolid(const Shape& shape, const Inherited& inherited) {
        Solid solid = inherited.IsCoarse ? MakeCoarseSolid(shape, inherited.Sides, inherited.Square)
                                         : MakeSolid(shape, inherited.Sides, inherited.Square);
        List<Finish> finishes = FinishesOf(shape, inherited);
        const Shading shading{inherited.Smooth, shape.Shade};
        builder.Add(solid, finishes, shading);
        if (const std::optional<Paint> inside =
                shape.Inside.empty() ? std::nullopt : inherited.Paints.Find(shape.Inside)) {
            // The inside keeps the bones of the outside, so both skins move together.
            for (Finish& finish : finishes) {
                finish.Paint = *inside;
            }
            builder.Add(solid.TurnInsideOut(), finishes, shading);
        }
    }

    // One finish for each section of a loft, or a single one for other shapes. An empty colour or
    // bone carries on from the section before: red, empty, blue gives red, red, blue.
    List<Finish> FinishesOf(const Shape& shape, const Inherited& inherited) {
        List<Finish> finishes;
        std::string color = inherited.Color;
        std::string bone = inherited.Bone;
        for (const LoftSection& section : shape.Loft.empty() ? List<LoftSection>(1) : shape.Loft) {
            color = section.Color.empty() ? color : section.Color;
            bone = section.Bone.empty() ? bone : section.Bone;
            const std::optional<Paint> paint = inherited.Paints.Find(color);
            // The builder matches finishes to sections by their number, so skipping one would
            // shift those after it.
            if (!paint) {
                throw Error("a loft's section cannot be left out, but its colour \"{}\" is none", color);
            }
            finishes.push_back({*paint, ReadBones(bone, inherited.SwapsSides)});
        }
        return finishes;
    }

    // Reads a blend such as "Hand.R:2 Arm.R:1" and scales its weights to a sum of 1, here 2/3 and
    // 1/3. A bone without a number weighs 1.
    BoneWeights ReadBones(const std::string& blend, bool swapsSides) {
        hasLooseShapes = hasLooseShapes || blend.empty();
        // Catches the mixture in either order: a loose shape is remembered for later ones, and a
        // named bone is already listed in the builder when a loose shape follows.
        if (hasLooseShapes && !(blend.empty() && builder.Data().Bones.empty())) {
            throw Error("either every shape of a mesh has a Bone, or none has");
        }
        BoneWeights bones;
        const List<std::string> words = blend.empty() ? List<std::string>() : Text::Split(blend, ' ');
        if (words.size() > bones.Bones.size()) {
            throw Error("\"{}\" blends more than {} bones", blend, bones.Bones.size());
        }
        float total = 0.0f;
        for (std::size_t slot = 0; slot < words.size(); ++slot) {
            const List<std::string> halves = Text::Split(words[static_cast<int>(slot)], ':');
            const double weight = halves.Count() > 1 ? Text::ParseReal(halves[1]).value_or(0.0) : 1.0;
            // Text that is no number counts as 0 and is refused here; written this way round, the
            // test refuses NaN too.
            if (!(weight > 0.0)) {
                throw Error("the weights in \"{}\" must be numbers above 0", blend);
            }
            // The side is swapped after the weight is split off, as OnOtherSide looks at the end
            // of the name.
            bones.Bones[slot] = builder.Bone(swapsSides ? OnOtherSide(halves[0]) : halves[0]);
            bones.Weights[slot] = static_cast<float>(weight);
            total += bones.Weights[slot];
        }
        for (std::size_t slot = 0; slot < words.size(); ++slot) {
            bones.Weights[slot] /= total;
        }
        return bones;
    }

    MeshBuilder builder;
    bool hasLooseShapes = false;
};

}  // namespace

MeshData BuildShapes(const List<Shape>& shapes, const Paints& paints) {
    return BuildShapes(shapes, {}, paints);
}

MeshData BuildShapes(const List<Shape>& shapes, const List<Shape>& laterParts, const Paints& paints, Detail detail) {
    Inherited inherited;
    inherited.Paints = paints;
    inherited.IsCoarse = detail == Detail::Coarse;
    Walker walker;
    walker.AddGroup(shapes, inherited);
    std::vector<MeshPart> parts;
    for (int part = 0; part < laterParts.Count(); ++part) {
        // Closes the part before this one; the last part is closed after the loop. With 10
        // triangles and then 4, the parts are indices 0 to 29 and 30 to 41.
        walker.EndPart(parts);
        try {
            walker.AddGroup({laterParts[part]}, inherited);
        } catch (const Error& error) {
            // The later parts count from 0 here and the first part is not among them, hence the 2.
            throw Error("part {}: {}", part + 2, error.what());
        }
    }
    if (!parts.empty()) {
        walker.EndPart(parts);
    }
    MeshData data = walker.Take();
    data.Parts = std::move(parts);
    return data;
}

}  // namespace Art
