#pragma once

#include <functional>
#include <memory>

#include "engine/base/List.h"

namespace Pellum::Framework {

enum class BT_Status { Success, Failure };

class BT_Node {
public:
    virtual ~BT_Node() = default;

    BT_Status status = BT_Status::Success;  ///< of the last evaluation

    virtual BT_Status Evaluate() = 0;

protected:
    using Children = Engine::List<std::shared_ptr<BT_Node>>;

    /// Evaluates in order, and stops at the first child with this result.
    static bool AnyGives(const Children& children, BT_Status result) {
        return std::ranges::any_of(children, [result](const auto& child) { return child->Evaluate() == result; });
    }

    BT_Status Conclude(bool succeeded) { return status = succeeded ? BT_Status::Success : BT_Status::Failure; }
};

class BT_ActionNode final : public BT_Node {
public:
    explicit BT_ActionNode(std::function<BT_Status()> action) : actNode(std::move(action)) {}

    BT_Status Evaluate() override { return Conclude(actNode() == BT_Status::Success); }

private:
    std::function<BT_Status()> actNode;
};

/// Succeeds with its first child that does.
class BT_Selector final : public BT_Node {
public:
    explicit BT_Selector(Children children) : lstNode(std::move(children)) {}

    BT_Status Evaluate() override { return Conclude(AnyGives(lstNode, BT_Status::Success)); }

private:
    Children lstNode;
};

/// Fails with its first child that does.
class BT_Sequence final : public BT_Node {
public:
    explicit BT_Sequence(Children children) : lstNode(std::move(children)) {}

    BT_Status Evaluate() override { return Conclude(!AnyGives(lstNode, BT_Status::Failure)); }

private:
    Children lstNode;
};

}  // namespace Pellum::Framework
