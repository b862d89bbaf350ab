#include <gtest/gtest.h>

#include <algorithm>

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

TEST_F(NextStart, TheNamedJobStaysWhileTheHeroWalksTowardItAndUntilItIsGone) {
    EXPECT_EQ(ChooseNextStart(offered, nullptr, 0.0f, {}), Named("ColdChain"));

    // The hero walks east to the farthest start, named as he set out, past the nearer two, or turns back.
    struct Case {
        float HeroX;
        const char* Kept;
        float Closest;  ///< metres: the nearest that he has come to the named start
        const char* Expected;
    };
    for (const Case& step :
         {Case{100.0f, "ShoreThing", 80.0f, "ShoreThing"}, Case{150.0f, "ShoreThing", 30.0f, "ShoreThing"},
          Case{165.0f, "ColdChain", 0.0f, "ColdChain"}, Case{175.0f, "ColdChain", 0.0f, "ShoreThing"},
          Case{60.0f, "ShoreThing", 30.0f, "ColdChain"}, Case{200.0f, "AirMail", 10.0f, "ShoreThing"}}) {
        EXPECT_EQ(ChooseNextStart(offered, Named(step.Kept), step.Closest, {step.HeroX, 0.0f, 0.0f}),
                  Named(step.Expected))
            << "at x " << step.HeroX << " with " << step.Kept << " named, " << step.Closest << " m at the nearest";
    }

    // Once the named job is taken or gone from the map, the nearest is named.
    const Ref<Qwest> taken = Named("ColdChain");
    offered.Remove(taken);
    EXPECT_EQ(ChooseNextStart(offered, taken, 0.0f, {143.0f, 0.0f, 0.0f}), Named("AirMail"));
}

TEST(NextStartBeside, AStartBesideTheHeroIsNamedOverANamedOneFarOff) {
    // He was told of a job 230 m off and has drifted to 290 m from it without turning back far enough to lose it, or
    // stands 40 m from it, and another start stands beside him, or not quite.
    struct Case {
        float KeptMetres;
        float BesideMetres;
        bool IsBesideNamed;
    };
    for (const Case& step : {Case{290.0f, 20.0f, true}, Case{290.0f, 40.0f, false}, Case{40.0f, 20.0f, false}}) {
        List<std::shared_ptr<Qwest>> quests{std::make_shared<Qwest>(), std::make_shared<Qwest>()};
        quests[0]->StartPosition = {0.0f, 0.0f, step.KeptMetres};
        quests[1]->StartPosition = {step.BesideMetres, 0.0f, 0.0f};
        const List<Ref<Qwest>> offered{quests[0].get(), quests[1].get()};
        const float closest = std::min(step.KeptMetres, 230.0f);
        EXPECT_EQ(ChooseNextStart(offered, offered[0], closest, {}), step.IsBesideNamed ? offered[1] : offered[0])
            << step.KeptMetres << " m to the named start, " << step.BesideMetres << " m to the other";
    }
}

}  // namespace
