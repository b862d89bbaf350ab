/*
 * Follows copies of a template through the pool as they are taken, initialised, returned, shelved
 * and taken again. A component on the crate keeps a diary of the calls it gets, with its active
 * state and the number of copies in use, so the tests can check the order of events and not just
 * their result. Refills and delayed returns happen as time passes, so those tests run steps or
 * seconds between their checks.
 */
#include "game/core/pools/PoolManager.h"

#include "game/core/pools/IInitable.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace Game::PoolTests {

/// Notes everything that the pool does to it, and how many copies the pools counted as taken at the time.
struct Diarist final : Component, IInitable {
    // The word early marks a call on the wrong side of the switch: Init should find the copy
    // already active, and DeInit should find it already inactive.
    void Init() override { Diary += fmt::format("{} {} ", GetObject().IsActive() ? "init" : "early init", InUse()); }
    void DeInit() override {
        Diary += fmt::format("{} {} ", GetObject().IsActive() ? "early deinit" : "deinit", InUse());
    }
    static int InUse() { return PoolManager::Instance()->ItemInUseCount; }
    // Callbacks before a return should still see an active copy; the word late would show that it
    // was switched off first.
    void NoteReturn(SceneObject&) { Diary += GetObject().IsActive() ? "method " : "late method "; }
    std::string Diary;
};
REGISTER_CLASS(Diarist);

class PoolTest : public GameTest {
protected:
    Ref<Diarist> Take() { return pools.GetFromPool(crate, {1, 2, 3}); }

    // The manager stands at x 50, so a copy placed relative to it and not to the world would miss
    // the expected position.
    PoolManager& pools = Make<PoolManager>({50, 0, 0});
    Ref<Diarist> crate = TemplateNamed("Crate", R"({"components": {"Diarist": {}}})").Find<Diarist>();
};

TEST_F(PoolTest, ACopyIsPlacedAndInitialisedForEachUseAndShelvedAfterIt) {
    const Ref<Diarist> copy = Take();
    EXPECT_EQ(copy->GetTransform().Position(), (Vector3{1, 2, 3}));
    EXPECT_FALSE(copy->GetTransform().Parent());
    EXPECT_EQ(pools.PrefabOf(copy), &crate->GetObject());

    EXPECT_TRUE(pools.ReturnToPool(copy));
    // Returning a shelved copy again succeeds but changes nothing: the diary shows one deinit, and
    // the count stays at 0 instead of falling below it.
    EXPECT_TRUE(pools.ReturnToPool(copy));
    EXPECT_EQ(copy->GetObject().Path(), "PoolManager/Crate_Pool/Crate(Clone)");
    // The pool names the prefab of a copy while it is in use, and no longer once it is shelved.
    EXPECT_FALSE(pools.PrefabOf(copy));
    EXPECT_EQ(pools.ItemInUseCount, 0);

    EXPECT_EQ(Take(), copy);
    // A copy is counted as taken once it is ready, and as given back once it is shelved.
    EXPECT_EQ(copy->Diary, "init 0 deinit 1 init 0 ");
}

TEST_F(PoolTest, StrangersAndUnknownPoolsAreRefused) {
    const Diarist& stranger = Make<Diarist>();
    EXPECT_FALSE(pools.ReturnToPool(stranger));
    EXPECT_FALSE(pools.ReturnToPool(Ref<SceneObject>()));
    EXPECT_FALSE(pools.ReturnToPoolWithDelay(stranger, 1.0f));
    EXPECT_THAT([&] { pools.GetFromPoolNotInitable("Barrel"); },
                testing::ThrowsMessage<Error>("No such pool named Barrel"));
    // A copy that came out of a pool cannot serve as the prefab of another pool.
    EXPECT_THROW(pools.GetFromPool(Take()), Error);
}

TEST_F(PoolTest, AnEmptiedPoolGetsThreeCopiesOneAtEachRefill) {
    RunSteps(1);
    Take();
    RunSteps(60);
    // One copy is out and one spare waits. While that spare is there, the pool makes no more.
    EXPECT_EQ(pools.TotalItemsCount, 2);

    // This takes the last spare, and an emptied pool asks for three more. One arrives in each
    // interval of 30 steps, giving 3, 4 and 5, and then the total rests.
    Take();
    List<int> totals;
    for (int refill = 0; refill < 4; ++refill) {
        RunSteps(30);
        totals.push_back(pools.TotalItemsCount);
    }
    EXPECT_THAT(totals, ElementsAre(3, 4, 5, 5));
}

TEST_F(PoolTest, AFullPoolStopsRefillingButStillServesATake) {
    // The pool's settings exist once its prefab is known, so this has to come before GetConfig;
    // the limit is then in place before the first take.
    pools.InitPoolingPrefab(crate);
    pools.GetConfig("Crate")->MaximumCount = 2;
    Take();
    Take();
    // The third take goes beyond the limit of 2 and still gets a copy. The limit holds back the
    // refills alone, so the total stays at 3.
    EXPECT_TRUE(Take()->GetObject().IsActive());
    RunSteps(100);
    EXPECT_EQ(pools.TotalItemsCount, 3);
}

TEST_F(PoolTest, CallbacksRunLastFirstOncePastFailuresAndNestedReturns) {
    const Ref<Diarist> copy = Take();
    pools.AddBeforeReturnEvent(copy, copy.Get(), &Diarist::NoteReturn);
    // The same method of the same object is registered once however often it is added, so the
    // diary says method a single time.
    pools.AddBeforeReturnEvent(copy, copy.Get(), &Diarist::NoteReturn);
    pools.AddBeforeReturnEvent(copy, &pools, [&](SceneObject& returning) {
        copy->Diary += "lambda ";
        // The copy is already on its way back, so this inner return must not run the callbacks or
        // shelve it again. The error thrown next is logged, and the remaining callback still runs.
        pools.ReturnToPool(returning);
        throw Error("failed");
    });
    Diarist& doomedOwner = Make<Diarist>();
    pools.AddBeforeReturnEvent(copy, &doomedOwner, [&](SceneObject&) { copy->Diary += "orphan "; });
    // A callback ends with its owner: once this one is destroyed, the word orphan must not appear.
    Destroy(doomedOwner.GetObject());
    RunFrames(1);

    pools.ReturnToPool(copy);
    EXPECT_EQ(pools.GetConfig("Crate")->VacantCount(), 2);
    // The second use ends without any callback, as they are dropped after the return that ran
    // them.
    pools.ReturnToPool(Take());
    EXPECT_EQ(copy->Diary, "init 0 lambda method deinit 1 init 0 deinit 1 ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed")));
}

TEST_F(PoolTest, ADelayedReturnEndsWhicheverUseItFinds) {
    const Ref<Diarist> copy = Take();
    pools.ReturnToPoolWithDelay(copy, 1.0f);
    // The early return does not cancel the delayed one. It ends the second use of the same copy
    // one second after it was asked for: still out at 0.9, back at 1.1.
    pools.ReturnToPool(copy);
    Take();
    world.RunFor(0.9);
    EXPECT_TRUE(copy->GetObject().IsActive());
    world.RunFor(0.2);
    EXPECT_FALSE(copy->GetObject().IsActive());
}

TEST_F(PoolTest, CopiesInUseAreListedOldestFirstAsFarAsTheArrayReaches) {
    pools.GetFromPool(TemplateNamed("Bare"));
    const List<Ref<Diarist>> taken{Take(), Take(), Take(), Take()};
    Destroy(taken[0]->GetObject());
    RunFrames(1);

    std::array<Ref<Diarist>, 2> found;
    // The bare copy has no Diarist and the first crate is destroyed, so neither counts. The array
    // has room for two, which leaves the fourth crate out.
    EXPECT_EQ(pools.GetItemInUse<Diarist>(found), 2);
    EXPECT_THAT(found, ElementsAre(taken[1], taken[2]));
}

}  // namespace Game::PoolTests
