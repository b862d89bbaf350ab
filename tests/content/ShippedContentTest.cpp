#include "engine/reflection/Type.h"
#include "tests/support/WorldTest.h"

using namespace Engine;

using ShippedContent = WorldTest;

TEST_F(ShippedContent, EveryFileLoads) {
    for (const std::string& path : Content::DocumentsIn("")) {
        try {
            Content::Check(path);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    // Nothing that a file holds logs an error as it loads, the ragdolls' reports of their wiring included.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ShippedContent, EveryClassDescribesItselfSoundly) {
    for (const ClassType* type : ClassRegistry::All()) {
        EXPECT_NO_THROW(type->Description()) << type->FullName;
    }
}
