/*
 * Lets a script place a pooled copy of a template at a given point, named if it likes, and tell
 * the platform layer a memory size.
 */
#include "engine/platform/Platform.h"
#include "engine/scene/Template.h"
#include "game/core/pools/PoolManager.h"
#include "tools/drive/Command.h"

using namespace Engine;

namespace Drive {
namespace {

void SpawnFromPool(Session&, const Arguments& words) {
    const Vector3 position{ToNumber(words[1]), ToNumber(words[2]), ToNumber(words[3])};
    const Ref<SceneObject> copy = Game::PoolManager::Instance()->GetFromPool(Template::Load(words[0]), position);
    if (words.size() > 4) {
        copy->SetName(words[4]);
    }
}

// In "spawn Crate 1 0 2 Box" this tests only 1, 0 and 2; the registered minimum of four words
// keeps the range in bounds.
bool HasPosition(const Arguments& words) {
    return AreNumbers({words.begin() + 1, words.begin() + 4});
}

void PretendMemory(Session&, const Arguments& words) {
    Platform::SetMemoryMegabytes(Math::RoundToInt(ToNumber(words[0])));
}

}  // namespace

DRIVE_COMMAND("spawn TEMPLATE X Y Z [NAME]", 4, 5, SpawnFromPool, HasPosition);
DRIVE_COMMAND("memory MEGABYTES", 1, 1, PretendMemory, AreNumbers);

}  // namespace Drive
