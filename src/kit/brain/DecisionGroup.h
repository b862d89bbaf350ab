#pragma once

#include "engine/scene/DataAsset.h"

namespace Pellum::Framework {
class IActor;
}  // namespace Pellum::Framework

namespace Game::Test {

class Decision : public Engine::DataAsset {
public:
    virtual bool Decide(Pellum::Framework::IActor& actor) const = 0;
};

enum class EDecisionOperator { None, And, Or };

struct DecisionOperator {
    static void Describe(Engine::TypeBuilder<DecisionOperator>& type);

    Engine::Ref<Decision> _decision;
    EDecisionOperator _operator = EDecisionOperator::None;  ///< `None` replaces the result so far
    bool _not = false;
};

/// Combines decisions from left to right, starting from false. Every one of them is asked.
class DecisionGroup final : public Decision {
public:
    static void Describe(Engine::TypeBuilder<DecisionGroup>& type);

    Engine::List<DecisionOperator> _decisionOperators;

    bool Decide(Pellum::Framework::IActor& actor) const override;
};

}  // namespace Game::Test
