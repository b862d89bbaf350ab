/*
 * Keeps the loaded scenes as anchors made by Lifecycle, and works through the requested unloads
 * and then the loads once per call. A load first counts up its progress, then builds its scene in
 * one go. There is a scene from the start, and UnloadNow refuses to take the last one while it is
 * active, so Active has somewhere to point.
 */
#include "engine/scene/runtime/SceneDirector.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/content/TreeBuilder.h"
#include "engine/scene/runtime/Lifecycle.h"

namespace Engine {

namespace {

/// A faulty listener must not leave a load half done.
template <class AnySignal, class... Arguments>
void Announce(const AnySignal& signal, const Arguments&... arguments) {
    try {
        signal.Emit(arguments...);
    } catch (const std::exception& error) {
        Log::Error("a listener to scene loading failed: {}", error.what());
    }
}

}  // namespace

SceneDirector::SceneDirector() : System("scenes"), Active(SystemOf<Lifecycle>().MakeSceneAnchor("")), scenes{Active} {
    Active->SetActive(true);
}

Ref<SceneObject> SceneDirector::Find(std::string_view name) const {
    const Ref<SceneObject>* found = scenes.FindIf([&](const Ref<SceneObject>& scene) { return scene->Name() == name; });
    return found ? *found : nullptr;
}

void SceneDirector::CarryOutRequests() {
    // Unloads asked for by hooks during this loop land in the emptied list and wait for the next
    // call.
    for (const Ref<SceneObject>& scene : std::exchange(Unloads, {})) {
        UnloadNow(scene);
    }
    // A copy, since hooks and listeners may ask for further loads meanwhile.
    for (const std::shared_ptr<SceneLoad>& load : Loads.Copy()) {
        Advance(*load);
    }
    Loads.RemoveIf([](const std::shared_ptr<SceneLoad>& load) { return load->IsDone; });
}

void SceneDirector::Advance(SceneLoad& load) {
    // Progress counts frames, not work, so that a run does not depend on the machine's speed.
    constexpr float ProgressPerFrame = 0.3f;
    if (load.Progress < SceneLoad::ReadyProgress) {
        load.Progress = std::min(load.Progress + ProgressPerFrame, SceneLoad::ReadyProgress);
    } else if (!load.IsHeld) {
        load.IsDone = true;
        LoadNow(load.Name, load.Mode);
        load.Progress = 1.0f;
        Announce(load.Completed);
    }
}

void SceneDirector::LoadNow(const std::string& name, LoadMode mode) {
    // The new scene is there first, to take in whatever the old one's last hooks make.
    SceneObject& scene = SystemOf<Lifecycle>().MakeSceneAnchor(name);
    if (mode == LoadMode::Single) {
        // With Active moved on, UnloadNow no longer refuses the last old scene.
        Active = scene;
        LoadTime = Time::ExactNow();
        for (const Ref<SceneObject>& old : scenes.Copy()) {
            UnloadNow(old);
        }
    }
    scenes.push_back(scene);
    TreeBuilder().BuildScene(scene, "scenes/" + name);
    // The tree is built while switched off, so its hooks first run when it is complete, in order
    // of priority.
    scene.SetActive(true);
    Announce(Loaded, name);
}

void SceneDirector::UnloadNow(Ref<SceneObject> scene) {
    if (!scene || (scene == Active && scenes.Count() == 1)) {
        return;
    }
    // Copied, because the object is gone by the time of the announcement.
    const std::string name = scene->Name();
    scenes.Remove(scene);
    Active = Active == scene ? scenes.front() : Active;
    SystemOf<Lifecycle>().DestroyNow({scene});
    if (!name.empty()) {
        Announce(Unloaded, name);
    }
}

}  // namespace Engine
