// Bakes the navigation meshes of all scenes into the folder of this program. The build runs it.

#include "engine/base/Log.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/scene/content/Content.h"
#include "engine/scene/content/TreeBuilder.h"
#include "engine/scene/runtime/Lifecycle.h"

using namespace Engine;

namespace {

/// The scene is read but never activated, so none of the game's code runs.
void BakeScene(const std::string& path) {
    const World world;
    SceneObject& scene = SystemOf<Lifecycle>().MakeSceneAnchor("");
    TreeBuilder().BuildScene(scene, path);
    for (const Ref<NavigationSurface>& surface : scene.FindAllInChildren<NavigationSurface>(Inactive::Include)) {
        surface->Bake();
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
