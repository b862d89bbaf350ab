#pragma once

#include <array>
#include <string>

#include "art/city/layout/Planar.h"

namespace Art {

class CityPlan;
struct District;

/// Where the line of an avenue meets the line of a street.
struct Junction {
    std::string Name;
    Engine::Vector2 Center;
    Engine::Vector2 HalfSize;  ///< half the width of the avenue, and of the street
    std::array<bool, 4> Arms{};

    bool HasArm(Heading heading) const { return Arms[heading.Quarters]; }
    int ArmCount() const;

    /// The point `outside` metres beyond both kerb lines, in the corner between a heading and the one to its right.
    Engine::Vector2 Corner(Heading heading, float outside = 0.0f) const;
};

/// The road between two neighbouring junctions.
struct Stretch {
    int From = 0;  ///< the southern or western junction
    int To = 0;
    Art::Heading Heading;
    bool Boulevard = false;
};

/// The land inside a ring of pavements.
struct Block {
    Engine::Rect Area;
    const Art::District* District = nullptr;
    Engine::List<std::string> Squares;
};

/// The roads of a plan and the blocks between them. It must not outlive the plan.
class StreetGrid {
public:
    /// Throws when a road leads nowhere, the roads fall into two networks, or the squares disagree with them.
    explicit StreetGrid(const CityPlan& plan);

    /// Row by row from the south-west, with those that no road reaches.
    const Engine::List<Junction>& Junctions() const { return junctions; }
    const Engine::List<Stretch>& Stretches() const { return stretches; }
    const Engine::List<Block>& Blocks() const { return blocks; }

    /// The outer edge of the outermost pavements, anticlockwise.
    const Polygon& Outline() const { return outline; }

    /// Null when no block covers that square.
    const Block* FindBlock(std::string_view square) const;

    /// The district of the nearest block.
    const District& DistrictAt(Engine::Vector2 point) const;

private:
    int Neighbour(int junction, Heading heading) const;
    void AddRuns(const CityPlan& plan, Heading heading);
    void CheckConnected() const;
    void FindBlocks(const CityPlan& plan);
    void TraceOutline();

    int columns = 0;
    int rows = 0;
    Engine::List<Junction> junctions;
    Engine::List<Stretch> stretches;
    Engine::List<Block> blocks;
    Polygon outline;
};

}  // namespace Art
