#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Pellum::Framework {

/// A cell of a `Grid`. Its costs stay as the last search left them.
struct Node : Engine::Object {
    int iGridX = 0;
    int iGridY = 0;
    bool bIsWall = false;
    Engine::Vector2 vPosition;  ///< its centre in the world
    Engine::Ref<Node> ParentNode;
    int igCost = 0;  ///< from the start
    int ihCost = 0;  ///< the estimate to the target

    int FCost() const { return igCost + ihCost; }
};

using Nodes = Engine::List<Engine::Ref<Node>>;

class Pathfinding;

/// Square cells in the plane of x and y, which flat colliders mark as walls. It is built by `Init`.
/// Points map onto the right cells only when it stands at the origin and has even counts.
class Grid final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Grid>& type);

    static inline Engine::Ref<Grid> Instance;

    Engine::Ref<Pathfinding>
        pathfinding;  ///< the scene's path finder, which reaches the grid through `Instance` instead
    Engine::LayerMask WallMask;
    Engine::Vector2 vGridWorldSize;
    float fNodeRadius = 0.5f;            ///< half a cell
    float fDistanceBetweenNodes = 0.0f;  ///< loaded from templates that give it; cells are spaced by `fNodeRadius`
    Nodes FinalPath;                     ///< for a caller to keep a path in; the search does not write it

    void Init();
    void CreateGrid();
    void RefreshWall();

    /// Right, left, above and below, as far as they exist.
    Nodes GetNeighboringNodes(const Node& node);

    /// Throws before the grid is built.
    Node& NodeFromWorldPoint(Engine::Vector2 position);

protected:
    void OnCreate() override { Instance = this; }

private:
    Node& NodeAt(int x, int y) { return NodeArray[y][x]; }
    Engine::Vector2 CenterOf(int x, int y) const;

    Engine::List<Engine::List<Node>> NodeArray;
    float fNodeDiameter = 0.0f;
    int iGridSizeX = 0;
    int iGridSizeY = 0;
};

/// Finds shortest paths, by A*, over the grid on its object.
class Pathfinding final : public Engine::Component {
public:
    /// From the first step to the target; empty within one cell, and none when the target cannot be reached.
    std::optional<Nodes> FindPath(Engine::Vector2 start, Engine::Vector2 target) const;

    static Nodes GetFinalPath(const Node& start, Node& end);
    static int GetManhattenDistance(const Node& first, const Node& second);

protected:
    void OnCreate() override { GridReference = Find<Grid>(); }

private:
    Engine::Ref<Grid> GridReference;
};

}  // namespace Pellum::Framework
