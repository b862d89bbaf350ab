/*
 * Checks two kit widgets that depend on something outside themselves: a screenshot store that
 * writes to the data folder, and a cell that shows a live preview of a model while it is on
 * screen. The fixture gives each test an empty folder of its own, on top of the fresh world and
 * stopped clock of its base.
 */
#include <unistd.h>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Picture.h"
#include "game/core/popups/ItemUIBase.h"
#include "game/shop/preview/ModelUIManager.h"
#include "kit/utilities/Sharing.h"
#include "kit/widgets/ItemUILoader.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Pellum::Framework;

namespace {

class KitWidgets : public GameTest {
protected:
    // The base has closed the data folder by now, and the folder's path below is set before this
    // body runs. The process id in it keeps test processes that run side by side apart.
    KitWidgets() { DataFolder::Open(folder); }
    ~KitWidgets() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder = testing::TempDir() + "kit-widgets-" + std::to_string(getpid());
};

TEST_F(KitWidgets, TheInvitationPictureIsWrittenAndReadBackAndAMissingOneReadsAsNone) {
    EXPECT_FALSE(ScreenshotManager::LoadTexture2D());

    Image picture(4, 2, {10, 20, 30, 255});
    // One odd pixel in the last column and row shows a picture that comes back mirrored or upside
    // down: flipped rows would put it at (3, 0).
    picture.At(3, 1) = {200, 0, 0, 255};
    ScreenshotManager::SaveTexture2D(Texture::Create(std::move(picture)));
    EXPECT_TRUE(std::filesystem::exists(folder / "Screenshot_invite.png"));

    const Ref<Texture> read = ScreenshotManager::LoadTexture2D();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), 4);
    EXPECT_EQ(read->Height(), 2);
    EXPECT_EQ(read->Pixels().At(3, 1), (PackedColor{200, 0, 0, 255}));
    EXPECT_EQ(read->Pixels().At(0, 0), (PackedColor{10, 20, 30, 255}));
}

TEST_F(KitWidgets, APreviewIsFilmedWhileItsCellIsOnScreenAndLetGoOnceItLeaves) {
    TemplateNamed("Model");
    TemplateNamed("View", R"({"components": {"Camera": {}, "ItemUIBase": {"camera": "", "objBase": ""}}})");
    Spawn(R"({"components": {"ModelUIList": {"itemPath": "tests/View"}, "ModelUIManager": {"lstModelUIList": [""]}}})");
    SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}}, "children": {"Cell": {
        "components": {"Widget": {"Size": [200, 200]}, "ItemUILoader": {}},
        "children": {"Image": {"active": false, "components": {"Widget": {}, "Picture": {}}}}}}})");
    Transform& cell = *canvas.GetTransform().FindChild("Cell");
    Picture& image = *cell.FindChild("Image")->GetObject().Find<Picture>();
    List<bool> firstSpawns;
    cell.GetObject().Find<ItemUILoader>()->Init("tests/View", "tests/Model", 1, &image, false,
                                                [&](Ref<ItemUIBase> view, bool isFirstSpawn) {
                                                    EXPECT_TRUE(view);
                                                    firstSpawns.push_back(isFirstSpawn);
                                                });
    // Init switches the image's object on at once but leaves the picture itself disabled until
    // there is a texture to show.
    EXPECT_TRUE(image.GetObject().IsActive());
    EXPECT_FALSE(image.IsEnabled());

    RunFrames(2);
    EXPECT_EQ(firstSpawns, List<bool>{true});
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_TRUE(image.Texture);
    const Ref<ItemUIBase> view = FindInScene<ItemUIBase>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->GetObject().IsActive());

    // Far past the edge of the screen. The view is switched off, not destroyed, so the reference
    // to it still holds, and the callback must not run again.
    cell.Move({5000, 0, 0});
    RunFrames(2);
    EXPECT_FALSE(view->GetObject().IsActive());
    EXPECT_EQ(firstSpawns.Count(), 1);
}

}  // namespace
