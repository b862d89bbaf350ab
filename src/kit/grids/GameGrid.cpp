/*
 * Builds a board of rows and cells from prefabs and finds them again by index. `CreateGrid` clears
 * what is there and calls `AddRow` for each y; a row is placed first and its cells are then made
 * as its children, so a cell's place is relative to its row. `rows` and each row's `nodes` are
 * filled in index order, which lets `GetRow` and `GetNode` use the index directly. `row` and
 * `column` must be final before building, since the centring depends on them.
 */
#include "kit/grids/GameGrid.h"

#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Pellum::Framework {

namespace {

/// From the first of so many cells to their middle.
float HalfSpan(int count, float spacing) {
    // Five cells with a spacing of 2 span 8 between the outer middles, so the result is 4; a
    // single cell gives 0.
    return static_cast<float>(count - 1) * spacing / 2.0f;
}

}  // namespace

REGISTER_CLASS(NodeBase);

void NodeBase::Describe(TypeBuilder<NodeBase>& type) {
    type.Field("x", &NodeBase::x);
    type.Field("y", &NodeBase::y);
}

REGISTER_CLASS(NodeGrid);

void NodeGrid::Describe(TypeBuilder<NodeGrid>& type) {
    type.Field("locked", &NodeGrid::locked);
    type.Field("txtIndex", &NodeGrid::txtIndex);
    type.Field("txtState", &NodeGrid::txtState);
    type.Field("spriteRenderer", &NodeGrid::spriteRenderer);
    type.State("x", &NodeGrid::x);
    type.State("y", &NodeGrid::y);
    type.State("nodeBase", &NodeGrid::nodeBase);
}

void NodeGrid::Init(int column, int row, bool showsItself) {
    x = column;
    y = row;
    isTest = showsItself;
    txtIndex->GetObject().SetActive(isTest);
    txtIndex->SetText(fmt::format("{}:{}", x, y));
    // Outside test mode the sprite is made transparent, and the cell's own object stays active.
    spriteRenderer->Color.a = isTest ? 1.0f : 0.0f;
    txtState->GetObject().SetActive(false);
    // The camera's rotation is taken once, here, so a camera that turns later is not followed.
    GetTransform().SetRotation(Camera::Main()->GetTransform().Rotation());
}

void NodeGrid::LockNode() {
    // The flag is set in either mode; the label shows it only in test mode.
    locked = true;
    if (isTest) {
        txtState->GetObject().SetActive(true);
        txtState->SetText("locked");
    }
}

void NodeGrid::SetSize(float size) {
    GetTransform().SetLocalScale(Vector3::One * size);
}

Vector3 NodeGrid::GetPosition() const {
    return GetTransform().Position();
}

REGISTER_CLASS(RowGrid);

void RowGrid::Describe(TypeBuilder<RowGrid>& type) {
    type.State("nodes", &RowGrid::nodes);
    type.State("y", &RowGrid::y);
}

NodeGrid& RowGrid::GetNode(int x) const {
    if (x < nodes.Count()) {
        return *nodes[x];
    }
    // A column past the end is logged and answered with the row's first cell, so the row must hold
    // at least one.
    Log::Error("Node Base is Null, nodes length = {} x: {} y:{}", nodes.Count(), x, y);
    return *nodes.front();
}

REGISTER_CLASS(GameGrid);

void GameGrid::Describe(TypeBuilder<GameGrid>& type) {
    type.Field("gridInitType", &GameGrid::gridInitType);
    type.Field("upGrid", &GameGrid::upGrid);
    type.Field("row", &GameGrid::row);
    type.Field("column", &GameGrid::column);
    type.Field("paddingX", &GameGrid::paddingX);
    type.Field("paddingY", &GameGrid::paddingY);
    type.Field("sizeNodeBase", &GameGrid::sizeNodeBase);
    type.Field("offsetGridX", &GameGrid::offsetGridX);
    type.Field("offsetGridY", &GameGrid::offsetGridY);
    type.Field("isTest", &GameGrid::isTest);
    type.Field("rowPrefabs", &GameGrid::rowPrefabs);
    type.Field("nodeBasePrefabs", &GameGrid::nodeBasePrefabs);
    type.State("rows", &GameGrid::rows);
    type.Method("InitNormal", &GameGrid::InitNormal);
    type.Method("CreateGrid", &GameGrid::CreateGrid);
    type.Method("RemoveGrid", &GameGrid::RemoveGrid);
    type.Method("BlockNode", &GameGrid::BlockNode);
}

void GameGrid::BuildIf(GridInitType moment) {
    if (gridInitType == moment) {
        CreateGrid();
    }
}

void GameGrid::InitNormal(int rowCount, int columnCount) {
    // With any other type the call is refused before the counts are touched, so the present board
    // stays as it is.
    if (gridInitType != GridInitType::None) {
        Log::Error("Grid only init when GridInitType == none");
        return;
    }
    row = rowCount;
    column = columnCount;
    CreateGrid();
}

void GameGrid::CreateGrid() {
    // Without this a second call would put a new board on top of the old one.
    RemoveGrid();
    for (int y = 0; y < row; ++y) {
        AddRow(y);
    }
}

void GameGrid::RemoveGrid() {
    // They leave the board at once, although they are freed only at the end of the frame.
    for (const Ref<Transform>& child : GetTransform().Children()) {
        child->GetObject().SetActive(false);
        child->SetParent(nullptr);
        Destroy(child->GetObject());
    }
    rows.clear();
}

void GameGrid::AddRow(int y) {
    const float height = (upGrid ? paddingY : -paddingY) * static_cast<float>(y);
    RowGrid& line = *rows.emplace_back(Instantiate(*rowPrefabs, Ref<Transform>(GetTransform())));
    line.GetObject().SetName(fmt::format("Row_{}", y));
    // With `upGrid`, three rows and a `paddingY` of 2, the rows lie at -2, 0 and 2, plus
    // `offsetGridY`.
    line.GetTransform().SetLocalPosition({0.0f, offsetGridY + height - HalfSpan(row, paddingY), 0.0f});
    line.Init(y);
    for (int x = 0; x < column; ++x) {
        NodeGrid& cell = *line.nodes.emplace_back(Instantiate(*nodeBasePrefabs, Ref<Transform>(line.GetTransform())));
        cell.GetObject().SetName(fmt::format("Node_{}", x));
        // Four columns with a `paddingX` of 1 lie at -1.5, -0.5, 0.5 and 1.5, plus `offsetGridX`.
        cell.GetTransform().SetLocalPosition(
            {offsetGridX + paddingX * static_cast<float>(x) - HalfSpan(column, paddingX), 0.0f, 0.0f});
        cell.Init(x, y, isTest);
        // This scales the cell alone; the spacing comes from the paddings and does not grow with
        // it.
        cell.SetSize(sizeNodeBase);
    }
}

RowGrid& GameGrid::GetRow(int y) const {
    if (y < rows.Count()) {
        return *rows[y];
    }
    // A row past the end is answered with the first one, so the board must have been built with at
    // least one row.
    Log::Error("Null: rows length = {}y: {}", rows.Count(), y);
    return *rows.front();
}

void GameGrid::BlockNode(int x, int y) {
    if (x < rows.Count()) {
        GetNodeFromMatrix(x, y).LockNode();
    } else {
        Log::Error("Null: rows length = {}", rows.Count());
    }
}

// The point lies one `paddingY` above the cell in world space, whichever way `upGrid` makes the
// rows run.
Vector3 GameGrid::GetPositionUp(int x, int y) const {
    return GetNodeFromMatrix(x, y).GetPosition() + Vector3::Up * paddingY;
}

}  // namespace Pellum::Framework
