#pragma once

#include <filesystem>

#include "game/core/managers/Singleton.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace Pellum::Framework {

/// Keeps one picture in the data folder, for invitations.
class ScreenshotManager final : public SingletonDontDestroy<ScreenshotManager> {
public:
    static constexpr std::string_view filename = "Screenshot_invite.png";

    /// Throws while no data folder is open.
    static std::filesystem::path GetFullPath();
    static void SaveTexture2D(const Engine::Texture& texture);

    /// None when there is no such picture.
    static Engine::Ref<Engine::Texture> LoadTexture2D();
};

/// Sharing is switched off: both calls are accepted and dropped.
class ShareManager final : public SingletonDontDestroy<ShareManager> {
public:
    void ShareText(const std::string& /*text*/) {}
    void SharePicture(const std::string& /*text*/, const std::filesystem::path& /*picture*/) {}
};

}  // namespace Pellum::Framework
