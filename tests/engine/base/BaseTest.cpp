#include <gmock/gmock.h>

#include "engine/base/Enumeration.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

using namespace Engine;

namespace {

enum class Side { None = -1, Left, Right2 = 7 };

struct Greeter {
    virtual ~Greeter() = default;
    int Greetings = 3;
};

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
    const Host successor;
    EXPECT_FALSE(asClass || asInterface);
    EXPECT_TRUE(asClass == nullptr && asClass == Ref<Host>() && asClass != &successor);
    EXPECT_THROW(*asInterface, Error);
}

TEST(Enumeration, KnowsItsMembersByName) {
    EXPECT_THAT(EnumValues<Side>(), testing::ElementsAre(Side::None, Side::Left, Side::Right2));
    EXPECT_EQ(EnumName(Side::Right2), "Right2");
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
