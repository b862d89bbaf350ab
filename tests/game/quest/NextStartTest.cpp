#include <gtest/gtest.h>

#include "game/quest/Qwest.h"
#include "game/quest/panels/QuestStatusLine.h"

using namespace Engine;
using namespace Game::Quests;

namespace {

/// Starts along a street that runs east from the hero's first corner.
struct NextStart : testing::Test {
    NextStart() {
        for (const auto& [name, x] : {std::pair{"ColdChain", 143.0f}, {"AirMail", 160.0f}, {"ShoreThing", 180.0f}}) {
            auto& quest = *quests.emplace_back(std::make_shared<Qwest>());
            quest.Name = name;
            quest.StartPosition = {x, 0.0f, 0.0f};
            offered.push_back(&quest);
        }
    }
    Ref<Qwest> Named(const std::string& name) const {
        return *offered.FindIf([&](const Ref<Qwest>& quest) { return quest->Name == name; });
    }
    List<std::shared_ptr<Qwest>> quests;
    List<Ref<Qwest>> offered;
};

TEST_F(NextStart, TheNamedJobStaysUntilAnotherIsClearlyNearerOrItIsGone) {
    EXPECT_EQ(ChooseNextStart(offered, nullptr, {}), Named("ColdChain"));

    // Walking east past the first start and on: the others come nearer, but not clearly enough at first.
    struct Case {
        float HeroX;
        const char* Kept;
        const char* Expected;
    };
    for (const Case& step : {Case{150.0f, "ColdChain", "ColdChain"}, Case{165.0f, "ColdChain", "ColdChain"},
                             Case{140.0f, "AirMail", "AirMail"}, Case{110.0f, "ShoreThing", "ColdChain"},
                             Case{175.0f, "ColdChain", "ShoreThing"}, Case{200.0f, "ColdChain", "ShoreThing"}}) {
        EXPECT_EQ(ChooseNextStart(offered, Named(step.Kept), {step.HeroX, 0.0f, 0.0f}), Named(step.Expected))
            << "at x " << step.HeroX << " with " << step.Kept << " named";
    }

    // Once the named job is taken or gone from the map, the nearest is named.
    const Ref<Qwest> taken = Named("ColdChain");
    offered.Remove(taken);
    EXPECT_EQ(ChooseNextStart(offered, taken, {143.0f, 0.0f, 0.0f}), Named("AirMail"));
}

}  // namespace
