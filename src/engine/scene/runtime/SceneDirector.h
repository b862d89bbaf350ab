#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/System.h"

namespace Engine {

/// Keeps the loaded scenes and carries out the loads and unloads that `Scenes` was asked for.
class SceneDirector final : public System {
public:
    SceneDirector();

    Transform& ParentOrActiveScene(Ref<Transform> parent) const { return parent ? *parent : Active->GetTransform(); }

    /// A loaded scene's anchor, or none.
    Ref<SceneObject> Find(std::string_view name) const;

    void CarryOutRequests();
    void LoadNow(const std::string& name, LoadMode mode);
    void UnloadNow(Ref<SceneObject> scene);

    Ref<SceneObject> Active;
    List<std::shared_ptr<SceneLoad>> Loads;
    List<Ref<SceneObject>> Unloads;
    Signal<const std::string&> Loaded;
    Signal<const std::string&> Unloaded;
    double LoadTime = 0.0;

private:
    void Advance(SceneLoad& load);

    List<Ref<SceneObject>> scenes;
};

}  // namespace Engine
