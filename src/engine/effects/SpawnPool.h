#pragma once

#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"

namespace Engine {

class SceneObject;

/// Reuses copies of short effects. A pool is known by its name and holds copies of any number of templates; they
/// belong to the scene in which they were made, and go with it.
///
///     SceneObject& flash = SpawnPool::Named("hit").Spawn(*HitEffect, point);
///     SpawnPool::Named("hit").Despawn(flash);
class SpawnPool {
public:
    /// Made at first use.
    static SpawnPool& Named(std::string_view name);

    /// A copy that is switched on at that place: an idle one, or else a new one.
    SceneObject& Spawn(const SceneObject& original, Vector3 position, Quaternion rotation = {});

    /// Switches the object off, which frees a copy for reuse. Doing so twice is harmless.
    void Despawn(SceneObject& copy);

    /// Copies, idle or not.
    int Count() const;

private:
    struct Entry {
        Ref<const SceneObject> Original;
        Ref<SceneObject> Copy;
    };

    List<Entry> entries;
};

}  // namespace Engine
