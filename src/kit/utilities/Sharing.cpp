/*
 * Saves one picture as a PNG under a fixed name and loads it back; both go through GetFullPath, so
 * both throw while no data folder is open.
 */
#include "kit/utilities/Sharing.h"

#include <fstream>

#include "engine/render/Texture.h"
#include "engine/scene/Essentials.h"
#include "engine/storage/DataFolder.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(ScreenshotManager);
REGISTER_CLASS(ShareManager);

std::filesystem::path ScreenshotManager::GetFullPath() {
    if (!DataFolder::IsOpen()) {
        throw Error("There is no data folder for the screenshot");
    }
    return DataFolder::Path() / filename;
}

void ScreenshotManager::SaveTexture2D(const Texture& texture) {
    texture.Pixels().SavePng(GetFullPath());
}

Ref<Texture> ScreenshotManager::LoadTexture2D() {
    std::ifstream file(GetFullPath(), std::ios::binary);
    // A file that cannot be opened reads as no bytes, which decode to no image.
    std::optional<Image> image = Image::Decode(std::string(std::istreambuf_iterator<char>(file), {}));
    return image ? &Texture::Create(std::move(*image)) : nullptr;
}

}  // namespace Pellum::Framework
