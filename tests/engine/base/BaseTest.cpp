/*
 * Checks object references, enumeration names and the engine's containers, including what they do
 * when misused. The inline list is also compared with a std::vector through a long random run of
 * the same operations.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/base/Enumeration.h"
#include "engine/base/InlineList.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

using namespace Engine;

namespace {

// A negative value and a gap, so that the members cannot be found by counting up from zero.
enum class Side { None = -1, Left, Right2 = 7 };

struct Greeter {
    virtual ~Greeter() = default;
    int Greetings = 3;
};

// Greeter is the second base, so a reference to it generally needs another address than one to the
// Object part.
struct Host : Object, Greeter {};

}  // namespace

TEST(Ref, ReadsAsNoneOnceItsObjectIsGoneEvenWhenTheSlotIsReused) {
    auto host = std::make_unique<Host>();
    const Ref<Host> asClass = host.get();
    const Ref<Greeter> asInterface = asClass;
    EXPECT_EQ(asInterface->Greetings, 3);
    EXPECT_TRUE(asInterface == asClass && asClass == host.get() && asClass != nullptr);
    EXPECT_TRUE(asInterface.Is<Host>());

    host.reset();
    // Created straight after the old host is gone, so that it can take over its slot. The old
    // references must read as none and must not equal the newcomer.
    const Host successor;
    EXPECT_FALSE(asClass || asInterface);
    EXPECT_TRUE(asClass == nullptr && asClass == Ref<Host>() && asClass != &successor);
    EXPECT_THROW(*asInterface, Error);
}

TEST(Enumeration, KnowsItsMembersByName) {
    EXPECT_THAT(EnumValues<Side>(), testing::ElementsAre(Side::None, Side::Left, Side::Right2));
    EXPECT_EQ(EnumName(Side::Right2), "Right2");
    // A value without a member is written as its number.
    EXPECT_EQ(EnumName(static_cast<Side>(3)), "3");
    EXPECT_EQ(ParseEnum<Side>("None"), Side::None);
    EXPECT_FALSE(ParseEnum<Side>("Up"));
}

TEST(Containers, WrongIndicesAndKeysThrow) {
    List<int> numbers{4};
    EXPECT_THROW(numbers[-1], std::out_of_range);
    EXPECT_THROW(numbers[1], std::out_of_range);
    EXPECT_EQ(numbers.TakeLast(), 4);
    EXPECT_THROW(numbers.TakeLast(), std::out_of_range);
    EXPECT_THROW((OrderedMap<int, int>().At(1)), std::out_of_range);
}

TEST(Containers, AnInlineListHoldsWhatAVectorWouldThroughGrowingAndShrinking) {
    InlineList<int, 3> list;
    std::vector<int> model;
    // The fixed seed repeats the same run each time, so a failure at a given step can be
    // reproduced.
    std::mt19937 random(7);
    for (int step = 0; step < 2000; ++step) {
        const int value = static_cast<int>(random() % 20);
        // The place may equal the size, which inserts at the end.
        const int place = model.empty() ? 0 : static_cast<int>(random() % (model.size() + 1));
        // Growing is likelier than shrinking until the list is well past what it holds inside, then the reverse.
        const bool grows = random() % 100 < (step < 1000 ? 65u : 35u);
        // The parity of the value picks the operation: even ones insert or remove by place, odd
        // ones add uniquely or remove by value. An empty list that should shrink also goes to
        // removal by value, which must then report false.
        if (grows && value % 2 == 0) {
            list.Insert(place, value);
            model.insert(model.begin() + place, value);
        } else if (grows) {
            EXPECT_EQ(list.AddUnique(value), std::ranges::find(model, value) == model.end());
            if (std::ranges::find(model, value) == model.end()) {
                model.push_back(value);
            }
        } else if (!model.empty() && value % 2 == 0) {
            // Wraps a place equal to the size: with five items, place 5 becomes 0.
            list.RemoveAt(place % model.size());
            model.erase(model.begin() + place % static_cast<int>(model.size()));
        } else {
            const auto found = std::ranges::find(model, value);
            EXPECT_EQ(list.Remove(value), found != model.end());
            if (found != model.end()) {
                model.erase(found);
            }
        }
        ASSERT_EQ(std::vector<int>(list.begin(), list.end()), model) << "after step " << step;
    }
    while (!model.empty()) {
        EXPECT_EQ(list.TakeLast(), model.back());
        model.pop_back();
    }
    EXPECT_TRUE(list.empty());
}

TEST(Containers, AnInlineListChecksItsIndices) {
    InlineList<int, 2> list;
    EXPECT_THROW(list.TakeLast(), std::out_of_range);
    // An empty list accepts only place 0.
    EXPECT_THROW(list.Insert(1, 5), std::out_of_range);
    // Four values are more than the two held inside, so the checks below apply to a list that has
    // outgrown its own storage.
    for (const int value : {1, 2, 3, 4}) {
        list.push_back(value);
    }
    EXPECT_EQ(list[3], 4);
    EXPECT_THROW(list[4], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
    EXPECT_THROW(list.RemoveAt(4), std::out_of_range);
    EXPECT_THROW(list.Insert(-1, 5), std::out_of_range);
    // The refused calls must have changed nothing.
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 2, 3, 4}));
}
