/*
 * Folds a list of decisions about an actor into one answer. A group is itself a decision, so
 * groups can be nested to express brackets.
 */
#include "kit/brain/DecisionGroup.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Test {

void DecisionOperator::Describe(TypeBuilder<DecisionOperator>& type) {
    type.Field("_decision", &DecisionOperator::_decision);
    type.Field("_operator", &DecisionOperator::_operator);
    type.Field("_not", &DecisionOperator::_not);
}

REGISTER_CLASS(DecisionGroup);

void DecisionGroup::Describe(TypeBuilder<DecisionGroup>& type) {
    type.Field("_decisionOperators", &DecisionGroup::_decisionOperators);
}

bool DecisionGroup::Decide(Pellum::Framework::IActor& actor) const {
    bool result = false;
    for (const DecisionOperator& term : _decisionOperators) {
        // Comparing with `_not` inverts the answer only when the flag is set.
        const bool answer = term._decision->Decide(actor) != term._not;
        switch (term._operator) {
            case EDecisionOperator::None:
                result = answer;
                break;
            case EDecisionOperator::And:
                // There is no precedence: true, then `Or` true, then `And` false gives (true ||
                // true) && false, which is false. A leading `And` can only give false.
                result = result && answer;
                break;
            case EDecisionOperator::Or:
                result = result || answer;
                break;
        }
    }
    return result;
}

}  // namespace Game::Test
