/*
 * Breaks the field types that a layout entry can't hold directly into ones it can: a vector
 * becomes two numbers, a texture its asset name.
 */
#include "game/input/touch/LayoutRecord.h"

#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"

using namespace Engine;

namespace Game::Inputs {

void LayoutRecord::Exchange(const std::string& key, Vector2& field) {
    Exchange(key + "X", field.x);
    Exchange(key + "Y", field.y);
}

void LayoutRecord::Exchange(const std::string& key, Ref<Texture>& field) {
    // Seeded with the current name, so a missing key looks that same name up.
    std::string name = field ? field->AssetName() : "";
    Exchange(key, name);
    if (isReading) {
        const std::string path = "ui/controls/MobileResources#" + name;
        field = !name.empty() && Assets::Exists(path) ? &Assets::Load<Texture>(path) : nullptr;
    }
}

}  // namespace Game::Inputs
