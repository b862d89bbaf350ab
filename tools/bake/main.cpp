// Bakes the navigation meshes and the quest file of all scenes into the folder of this program. The build runs it.

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/scene/content/Content.h"
#include "engine/scene/content/TreeBuilder.h"
#include "engine/scene/runtime/Lifecycle.h"
#include "game/quest/authoring/QwestMaker.h"

using namespace Engine;

namespace {

/// The scene is read but never activated, so no hook of the game runs.
void BakeScene(const std::string& path) {
    const World world;
    SceneObject& scene = SystemOf<Lifecycle>().MakeSceneAnchor("");
    TreeBuilder().BuildScene(scene, path);
    for (const Ref<NavigationSurface>& surface : scene.FindAllInChildren<NavigationSurface>(Inactive::Include)) {
        surface->Bake();
    }
    for (const auto& maker : scene.FindAllInChildren<Game::Quests::QwestMaker>(Inactive::Include)) {
        if (!maker->Rebuild()) {
            throw Error("the quests of {} cannot be written", path);
        }
    }
    SystemOf<Lifecycle>().DestroyNow({scene});
}

}  // namespace

int main() {
    Log::SetConsoleLevel(Log::Level::Info);
    try {
        for (const std::string& path : Content::DocumentsIn("scenes")) {
            BakeScene(path);
        }
    } catch (const std::exception& failure) {
        Log::Write(Log::Level::Error, failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
