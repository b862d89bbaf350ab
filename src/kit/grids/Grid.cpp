/*
 * Lays square cells over a rectangle, marks those that flat colliders overlap, and searches them
 * for a shortest path. Init has to run first: it sizes the grid, CreateGrid places the cells and
 * RefreshWall tests them. FindPath then turns two points into cells, spreads over free neighbours
 * and lets GetFinalPath follow the parent links back. Costs and parents live in the grid's own
 * cells, so each search overwrites what an earlier one left there.
 */
#include "kit/grids/Grid.h"

#include <unordered_set>

#include "engine/physics/FlatColliders.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(Grid);

void Grid::Describe(TypeBuilder<Grid>& type) {
    type.Field("WallMask", &Grid::WallMask);
    type.Field("vGridWorldSize", &Grid::vGridWorldSize);
    type.Field("pathfinding", &Grid::pathfinding);
    type.Field("fNodeRadius", &Grid::fNodeRadius);
    type.Field("fDistanceBetweenNodes", &Grid::fDistanceBetweenNodes);
    type.State("FinalPath", &Grid::FinalPath);
    type.Method("Init", &Grid::Init);
    type.Method("RefreshWall", &Grid::RefreshWall);
}

void Grid::Init() {
    if (fNodeRadius <= 0.0f) {
        throw Error("a grid's cells need a size");
    }
    fNodeDiameter = 2.0f * fNodeRadius;
    // Sizes round to whole cells: a width of 7.4 with a radius of 0.5 gives 7.
    iGridSizeX = Math::RoundToInt(vGridWorldSize.x / fNodeDiameter);
    iGridSizeY = Math::RoundToInt(vGridWorldSize.y / fNodeDiameter);
    CreateGrid();
}

void Grid::CreateGrid() {
    NodeArray = List<List<Node>>(iGridSizeY, List<Node>(iGridSizeX));
    for (int y = 0; y < iGridSizeY; ++y) {
        for (int x = 0; x < iGridSizeX; ++x) {
            Node& node = NodeAt(x, y);
            node.iGridX = x;
            node.iGridY = y;
            node.vPosition = CenterOf(x, y);
        }
    }
    RefreshWall();
}

void Grid::RefreshWall() {
    const Vector2 half = Vector2::One * fNodeRadius;
    for (List<Node>& row : NodeArray) {
        for (Node& node : row) {
            // Worked out afresh from the indices, so the test follows the object's present
            // position.
            const Vector2 center = CenterOf(node.iGridX, node.iGridY);
            node.bIsWall = FlatCollider::AnyOverlaps(Rect::FromCorners(center - half, center + half), WallMask);
        }
    }
}

Vector2 Grid::CenterOf(int x, int y) const {
    // The halves are whole numbers: with 10 cells, a radius of 0.5 and the object at 0, centres
    // run from -4.5 to 4.5.
    const int cellsRight = x - iGridSizeX / 2;
    const int cellsUp = y - iGridSizeY / 2;
    const Vector2 cells{static_cast<float>(cellsRight), static_cast<float>(cellsUp)};
    return GetTransform().Position().XY() + cells * fNodeDiameter + Vector2::One * fNodeRadius;
}

Nodes Grid::GetNeighboringNodes(const Node& node) {
    Nodes neighbours;
    for (const auto& [right, up] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
        const int x = node.iGridX + right;
        const int y = node.iGridY + up;
        // The row is tested first because the second test indexes it.
        if (NodeArray.HasIndex(y) && NodeArray[y].HasIndex(x)) {
            neighbours.push_back(NodeAt(x, y));
        }
    }
    return neighbours;
}

Node& Grid::NodeFromWorldPoint(Vector2 position) {
    const auto cell = [](float place, float size, int count) {
        // A point outside lands in a border cell. With size 10 and 10 cells, 0.5 gives 0.55 * 9 =
        // 4.95, so cell 5.
        return Math::RoundToInt(Math::Clamp01((place + size / 2.0f) / size) * static_cast<float>(count - 1));
    };
    return NodeAt(cell(position.x, vGridWorldSize.x, iGridSizeX), cell(position.y, vGridWorldSize.y, iGridSizeY));
}

REGISTER_CLASS(Pathfinding);

std::optional<Nodes> Pathfinding::FindPath(Vector2 start, Vector2 target) const {
    Node& first = GridReference->NodeFromWorldPoint(start);
    Node& last = GridReference->NodeFromWorldPoint(target);
    Nodes open{first};
    std::unordered_set<ObjectId> closed;
    while (!open.empty()) {
        Node& current = **std::ranges::min_element(
            open, {}, [](const Ref<Node>& node) { return std::pair(node->FCost(), node->ihCost); });
        open.Remove(&current);
        closed.insert(current.Id());
        if (&current == &last) {
            return GetFinalPath(first, last);
        }
        for (const Ref<Node>& neighbour : GridReference->GetNeighboringNodes(current)) {
            const int cost = current.igCost + GetManhattenDistance(current, *neighbour);
            // AddUnique comes first, so a cell new to this search takes its cost without a look at
            // the stale one. A walled target is never opened, which ends in no path.
            if (!neighbour->bIsWall && !closed.contains(neighbour.Id()) &&
                (open.AddUnique(neighbour) || cost < neighbour->igCost)) {
                neighbour->igCost = cost;
                neighbour->ihCost = GetManhattenDistance(*neighbour, last);
                neighbour->ParentNode = current;
            }
        }
    }
    return std::nullopt;
}

Nodes Pathfinding::GetFinalPath(const Node& start, Node& end) {
    Nodes path;
    // Stops before adding the start, so equal cells give an empty path.
    for (Ref<Node> node = end; node != &start; node = node->ParentNode) {
        path.push_back(node);
    }
    std::ranges::reverse(path);
    return path;
}

int Pathfinding::GetManhattenDistance(const Node& first, const Node& second) {
    // From (1, 2) to (4, 0) this is 3 + 2 = 5. Without diagonal moves it never exceeds the real
    // number of steps, which keeps the found path shortest.
    return std::abs(first.iGridX - second.iGridX) + std::abs(first.iGridY - second.iGridY);
}

}  // namespace Pellum::Framework
