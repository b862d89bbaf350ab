/*
 * Hands out copies of a template, waking a switched-off copy of the same template before making
 * another.
 */
#include "engine/effects/SpawnPool.h"

#include <map>

#include "engine/scene/Essentials.h"
#include "engine/scene/System.h"

namespace Engine {

namespace {

struct SpawnPools final : System {
    SpawnPools() : System("spawn pools") {}

    // A map's entries stay where they are as others are added, so a reference from Named remains
    // valid.
    std::map<std::string, SpawnPool> ByName;
};

}  // namespace

SpawnPool& SpawnPool::Named(std::string_view name) {
    return SystemOf<SpawnPools>().ByName[std::string(name)];
}

SceneObject& SpawnPool::Spawn(const SceneObject& original, Vector3 position, Quaternion rotation) {
    // Goes first, because the search below dereferences each Copy, and one may have gone with its
    // scene.
    entries.RemoveIf([](const Entry& entry) { return !entry.Copy; });
    const Entry* idle = entries.FindIf(
        [&](const Entry& entry) { return entry.Original.Get() == &original && !entry.Copy->IsSwitchedOn(); });
    SceneObject& copy = idle ? *idle->Copy : InstantiateInactive(original);
    if (!idle) {
        entries.push_back({original, copy});
    }
    // Placed while the copy is still off, so that it wakes up in its new place and at the
    // template's scale.
    copy.GetTransform().SetParent(nullptr, Keep::LocalPose);
    copy.GetTransform().SetLocalPose({position, rotation, original.GetTransform().LocalScale()});
    copy.SetActive(true);
    return copy;
}

void SpawnPool::Despawn(SceneObject& copy) {
    copy.SetActive(false);
}

int SpawnPool::Count() const {
    return static_cast<int>(std::ranges::count_if(entries, [](const Entry& entry) { return entry.Copy.Get(); }));
}

}  // namespace Engine
