#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class SpriteRenderer;
}  // namespace Engine

// A board of scene objects in rows and columns. An index that is too large logs an error and gives the first entry;
// a negative one, or any on an empty board, throws.
namespace Pellum::Framework {

/// The base of whatever occupies a cell.
class NodeBase : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NodeBase>& type);

    int x = 0;
    int y = 0;
};

class NodeGrid final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NodeGrid>& type);

    int x = 0;
    int y = 0;
    bool locked = false;
    Engine::Ref<Engine::Label> txtIndex;
    Engine::Ref<Engine::Label> txtState;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    /// A test cell shows itself and its place; any other is invisible. It faces as the main camera does.
    void Init(int column, int row, bool showsItself);
    void LockNode();
    void SetSize(float size);
    Engine::Ref<NodeBase> GetNodeBase() const { return nodeBase; }
    void SetNodeBase(Engine::Ref<NodeBase> occupant) { nodeBase = occupant; }
    void RemoveNodeBase() { nodeBase = nullptr; }
    Engine::Vector3 GetPosition() const;

private:
    Engine::Ref<NodeBase> nodeBase;
    bool isTest = false;
};

class RowGrid final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RowGrid>& type);

    Engine::List<Engine::Ref<NodeGrid>> nodes;
    int y = 0;

    void Init(int row) { y = row; }
    NodeGrid& GetNode(int x) const;
};

/// When a board builds itself.
enum class GridInitType { None, Awake, Start };

class GameGrid final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameGrid>& type);

    GridInitType gridInitType = GridInitType::None;
    bool upGrid = false;  ///< rows grow upward; only then is the board centred on its object
    int row = 0;
    int column = 0;
    float paddingX = 1.0f;  ///< metres from cell to cell
    float paddingY = 1.0f;
    float sizeNodeBase = 1.0f;  ///< a cell's scale
    float offsetGridX = 0.0f;
    float offsetGridY = 0.0f;
    bool isTest = false;
    Engine::Ref<RowGrid> rowPrefabs;
    Engine::Ref<NodeGrid> nodeBasePrefabs;

    /// Only for a board that does not build itself.
    void InitNormal(int rowCount, int columnCount);
    void CreateGrid();
    void RemoveGrid();

    RowGrid& GetRow(int y) const;
    NodeGrid& GetNodeFromMatrix(int x, int y) const { return GetRow(y).GetNode(x); }
    Engine::Ref<NodeBase> GetNodeBaseFromMatrix(int x, int y) const { return GetNodeFromMatrix(x, y).GetNodeBase(); }
    void SetNodeToMatrix(int x, int y, Engine::Ref<NodeBase> occupant) {
        GetNodeFromMatrix(x, y).SetNodeBase(occupant);
    }
    void RemoveNodeFromMatrix(int x, int y) { GetNodeFromMatrix(x, y).RemoveNodeBase(); }
    bool IsBlock(int x, int y) const { return GetNodeFromMatrix(x, y).locked; }

    /// Refuses an `x` that is not below the number of rows.
    void BlockNode(int x, int y);
    Engine::Vector3 GetPositionUp(int x, int y) const;

protected:
    void OnCreate() override { BuildIf(GridInitType::Awake); }
    void OnStart() override { BuildIf(GridInitType::Start); }

private:
    void BuildIf(GridInitType moment);
    void AddRow(int y);

    Engine::List<Engine::Ref<RowGrid>> rows;
};

}  // namespace Pellum::Framework
