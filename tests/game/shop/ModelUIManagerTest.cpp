/*
 * Checks that the studio shares one view and texture among all who show the same model under the
 * same number, counts them, and switches the view off when the last one is gone.
 */
#include "game/shop/preview/ModelUIManager.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Game::Shop;

namespace {

using ModelUIManagerTest = GameTest;

TEST_F(ModelUIManagerTest, AModelIsFilmedOnceApartFromOthersAndForAsLongAsSomebodyShowsIt) {
    TemplateNamed("Model");
    TemplateNamed("View", R"({"components": {"Camera": {}, "ItemUIBase": {"camera": "", "objBase": ""}}})");
    const auto studio = Spawn(R"({"components": {
        "ModelUIList": {"itemPath": "tests/View"}, "ModelUIManager": {"lstModelUIList": [""]}}})")
                            .Find<ModelUIManager>();

    const auto first = studio->GetRenderTexture("tests/View", "tests/Model", 1);
    const auto again = studio->GetRenderTexture("tests/View", "tests/Model", 1);
    // The same model under another number gets a texture and a view of its own.
    const auto other = studio->GetRenderTexture("tests/View", "tests/Model", 2);
    EXPECT_TRUE(first.IsFirstSpawn && !again.IsFirstSpawn);
    EXPECT_TRUE(first.Texture && first.Texture == again.Texture && first.Texture != other.Texture);
    EXPECT_EQ(other.View->GetTransform().Position().x, 1020.0f);

    // The model was asked for twice under number 1, so the first hide leaves one user and the view
    // stays on; the second leaves none.
    studio->HideModel("tests/Model", 1);
    EXPECT_TRUE(first.View->GetObject().IsActive());
    studio->HideModel("tests/Model", 1);
    EXPECT_FALSE(first.View->GetObject().IsActive());

    // An item path that is in no list gives an empty texture and one error.
    EXPECT_FALSE(studio->GetRenderTexture("tests/Other", "tests/Model", 1).Texture);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Can't find ModelUIList: ItemPath: tests/Other"));
}

}  // namespace
