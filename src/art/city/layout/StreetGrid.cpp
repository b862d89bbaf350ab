/*
 * Builds the road network of a plan as a grid of junctions, then derives the blocks and the outer
 * edge from it. Junctions are stored row by row, so an index is `row * columns + column`, and the
 * arms record which neighbours a road reaches. The constructor's order matters: runs set the arms,
 * the connection check rules out dead ends and separate networks, and blocks and outline rely on
 * both. A plan that breaks a rule throws, so no half-built grid is left behind.
 */
#include "art/city/layout/StreetGrid.h"

#include "art/city/layout/Measures.h"
#include "art/city/plan/CityPlan.h"

namespace Art {

using namespace Engine;

namespace {

constexpr float LeastLineSpacing = 40.0f;

float HalfWidthOf(const RoadLine& line) {
    return Measures::RoadHalfWidth + (line.Boulevard ? Measures::MedianHalfWidth : 0.0f);
}

// Also enforces ascending order, since a step backwards gives a negative distance. Rows and
// columns depend on this to run north and east.
void CheckSpacing(const List<RoadLine>& lines) {
    for (int index = 1; index < lines.Count(); ++index) {
        if (lines[index].At - lines[index - 1].At < LeastLineSpacing) {
            throw Error("{} must lie at least {} m beyond {}", lines[index].Name, LeastLineSpacing,
                        lines[index - 1].Name);
        }
    }
}

int IndexOfLine(const List<RoadLine>& lines, const std::string& name, const RoadLine& asker) {
    const RoadLine* line = lines.FindIf([&](const RoadLine& candidate) { return candidate.Name == name; });
    if (!line) {
        throw Error("{} runs to \"{}\", which is no road that crosses it", asker.Name, name);
    }
    // The match points into the list itself, so its distance from the first element is its index.
    return static_cast<int>(line - lines.data());
}

std::string SquareName(int column, int row) {
    return fmt::format("{}{}", static_cast<char>('A' + column), row + 1);
}

/// Null for a square that is left to the shore.
const District* DistrictOfSquare(const CityPlan& plan, int column, int row) {
    // The plan lists its squares with the northernmost row first, while rows count from the south:
    // of three lines, row 0 reads the last. A missing line counts as empty and throws below.
    const int line = plan.Squares.Count() - 1 - row;
    std::string letters = plan.Squares.HasIndex(line) ? plan.Squares[line] : "";
    std::erase(letters, ' ');
    if (column >= std::ssize(letters)) {
        throw Error("Square {} is missing from \"Squares\"", SquareName(column, row));
    }
    const std::string letter = letters.substr(column, 1);
    const District* district = plan.Districts.FindIf([&](const District& each) { return each.Letter == letter; });
    if (!district && letter != ".") {
        throw Error("Square {} has the letter \"{}\", which no district has", SquareName(column, row), letter);
    }
    return district;
}

}  // namespace

int Junction::ArmCount() const {
    return static_cast<int>(std::ranges::count(Arms, true));
}

Vector2 Junction::Corner(Heading heading, float outside) const {
    // One component comes from each heading, so both are 1 or -1. North gives (1, 1), the
    // north-east corner, and south gives the south-west one.
    const Vector2 diagonal = heading.Direction() + heading.Right().Direction();
    return Center + Vector2::Scale(diagonal, HalfSize + Vector2::One * outside);
}

StreetGrid::StreetGrid(const CityPlan& plan) : columns(plan.Avenues.Count()), rows(plan.Streets.Count()) {
    CheckSpacing(plan.Avenues);
    CheckSpacing(plan.Streets);
    for (const RoadLine& street : plan.Streets) {
        for (const RoadLine& avenue : plan.Avenues) {
            // Every crossing gets a junction, even where no road will reach it, because the index
            // arithmetic needs a full grid.
            junctions.push_back({avenue.Name + " and " + street.Name,
                                 {avenue.At, street.At},
                                 {HalfWidthOf(avenue), HalfWidthOf(street)}});
        }
    }
    AddRuns(plan, Heading::North);
    AddRuns(plan, Heading::East);
    CheckConnected();
    FindBlocks(plan);
    TraceOutline();
}

const Block* StreetGrid::FindBlock(std::string_view square) const {
    return blocks.FindIf([&](const Block& block) { return block.Squares.Contains(square); });
}

const District& StreetGrid::DistrictAt(Vector2 point) const {
    const auto distance = [&](const Block& block) {
        // Clamping the point to the area gives the block's nearest point, so the distance is 0
        // inside it. On a tie the first block wins. `FindBlocks` has made sure that there is at
        // least one.
        return Vector2::Distance(point, Vector2::Min(Vector2::Max(point, block.Area.Min()), block.Area.Max()));
    };
    return *std::ranges::min_element(blocks, {}, distance)->District;
}

// With 4 columns, north of junction 5 is 9 and west of it is 4. Nothing checks the grid's edge, so
// call it only towards a neighbour that exists, as an arm guarantees.
int StreetGrid::Neighbour(int junction, Heading heading) const {
    const Vector2 direction = heading.Direction();
    return junction + static_cast<int>(direction.x) + static_cast<int>(direction.y) * columns;
}

void StreetGrid::AddRuns(const CityPlan& plan, Heading heading) {
    const List<RoadLine>& lines = heading.IsNorthSouth() ? plan.Avenues : plan.Streets;
    const List<RoadLine>& crossing = heading.IsNorthSouth() ? plan.Streets : plan.Avenues;
    for (int index = 0; index < lines.Count(); ++index) {
        const RoadLine& line = lines[index];
        for (const List<std::string>& run : line.Runs) {
            if (run.Count() != 2) {
                throw Error("Each run of {} must name two roads", line.Name);
            }
            const int start = IndexOfLine(crossing, run[0], line);
            const int end = IndexOfLine(crossing, run[1], line);
            // A run may name its ends in either order. Stepping upwards makes `From` the southern
            // or western junction in both cases.
            for (int step = std::min(start, end); step < std::max(start, end); ++step) {
                const int from = heading.IsNorthSouth() ? step * columns + index : index * columns + step;
                const int to = Neighbour(from, heading);
                // Tests just the arm ahead, so that one run may begin where another ends without
                // counting as an overlap.
                if (junctions[from].HasArm(heading)) {
                    throw Error("Two runs of {} overlap at {}", line.Name, junctions[from].Name);
                }
                junctions[from].Arms[heading.Quarters] = true;
                junctions[to].Arms[heading.Back().Quarters] = true;
                stretches.push_back({from, to, heading, line.Boulevard});
            }
        }
    }
}

void StreetGrid::CheckConnected() const {
    if (stretches.empty()) {
        throw Error("The plan has no roads");
    }
    List<int> reached{stretches.front().From};
    // The list is also the queue: it grows while the loop walks it, and adding each junction once
    // makes the loop end.
    for (int next = 0; next < reached.Count(); ++next) {
        for (const Heading heading : Heading::All) {
            if (junctions[reached[next]].HasArm(heading)) {
                reached.AddUnique(Neighbour(reached[next], heading));
            }
        }
    }
    for (int index = 0; index < junctions.Count(); ++index) {
        const Junction& junction = junctions[index];
        // Two arms are the least for a junction in use. `TraceOutline` counts on this, as it has
        // no way to turn back.
        if (junction.ArmCount() == 1) {
            throw Error("The road leads nowhere at {}", junction.Name);
        }
        if (junction.ArmCount() > 0 && !reached.Contains(index)) {
            throw Error("No road joins {} to {}", junction.Name, junctions[reached.front()].Name);
        }
    }
}

void StreetGrid::FindBlocks(const CityPlan& plan) {
    const auto at = [&](int column, int row) -> const Junction& { return junctions[row * columns + column]; };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const District* district = DistrictOfSquare(plan, column, row);
            // Squares are visited from the south-west, so the first one of a block that is not yet
            // covered is its south-west corner. The others are skipped once the block is stored.
            if (!district || FindBlock(SquareName(column, row))) {
                continue;
            }
            // This is a block's south-west square; the block reaches to the next roads.
            int east = column + 1;
            // Looks along the bottom row for the next avenue with a road; the loop below does the
            // same for streets up the first column. Squares away from these two lines are checked
            // afterwards.
            while (east + 1 < columns && !at(east, row).HasArm(Heading::North)) {
                ++east;
            }
            int north = row + 1;
            while (north + 1 < rows && !at(column, north).HasArm(Heading::East)) {
                ++north;
            }

            Block block{Rect::FromCorners(at(column, row).Corner(Heading::North, Measures::PavementWidth),
                                          at(east, north).Corner(Heading::South, Measures::PavementWidth)),
                        district};
            for (int z = row; z < north; ++z) {
                for (int x = column; x < east; ++x) {
                    // Each square must have a road on exactly those sides where it touches the
                    // block's edge. A road inside the block, or a gap in the ring around it,
                    // fails.
                    const bool roadsFit = at(x, z).HasArm(Heading::North) == (x == column) &&
                                          at(x, z).HasArm(Heading::East) == (z == row) &&
                                          at(x + 1, z).HasArm(Heading::North) == (x + 1 == east) &&
                                          at(x, z + 1).HasArm(Heading::East) == (z + 1 == north);
                    if (!roadsFit || DistrictOfSquare(plan, x, z) != district) {
                        throw Error("Square {} is not part of a rectangle of one district with roads all round it",
                                    SquareName(x, z));
                    }
                    block.Squares.push_back(SquareName(x, z));
                }
            }
            blocks.push_back(block);
        }
    }
    if (blocks.empty()) {
        throw Error("The plan has no blocks");
    }
}

void StreetGrid::TraceOutline() {
    // Walks round the network from its south-west corner with the sea on the right hand.
    const int start = static_cast<int>(junctions.FindIf(std::mem_fn(&Junction::ArmCount)) - junctions.data());
    int index = start;
    // The start is in the lowest row with roads and is the westernmost there, so it has arms to
    // the north and east alone. Arriving southwards, the walk finds no way right or ahead, places
    // the south-west corner and turns east.
    Heading heading = Heading::South;
    do {
        const Junction& junction = junctions[index];
        // Trying right first keeps to the outside. A right turn adds an inward corner and a left
        // turn an outward one, while going straight on adds none. A plain rectangle thus gives
        // four corners.
        if (junction.HasArm(heading.Right())) {
            outline.push_back(junction.Corner(heading.Right(), Measures::PavementWidth));
            heading = heading.Right();
        } else if (!junction.HasArm(heading)) {
            outline.push_back(junction.Corner(heading, Measures::PavementWidth));
            heading = heading.Left();
        }
        index = Neighbour(index, heading);
    } while (index != start);
}

}  // namespace Art
