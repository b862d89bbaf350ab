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
    // Every ragdoll that a file holds reports its wiring on the error channel; nothing else may be logged there.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::Eq("Generate Ragdoll Success")));
}

TEST_F(ShippedContent, EveryClassDescribesItselfSoundly) {
    for (const ClassType* type : ClassRegistry::All()) {
        EXPECT_NO_THROW(type->Description()) << type->FullName;
    }
}
