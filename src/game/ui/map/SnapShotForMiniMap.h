#pragma once

#include <filesystem>

#include "engine/scene/Component.h"

namespace Engine {
class Texture;
}

namespace Game::MiniMap2 {

struct AdvancedSnapshotData;

/// A development tool, beside a camera: photographs the world from above as a picture for the map.
class SnapShotForMiniMap final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SnapShotForMiniMap>& type);

    static constexpr const char* CameraTemplate = "templates/map/SnapshotCamera";

    int ResWidth = 1024;  ///< pixels
    int ResHeight = 1024;

    /// Makes the picture the map's `MapTexture`, and saves it in the data folder. Throws in a scene without a map.
    static void CreateNewMinimapSnapshot(Engine::Vector2 size, const AdvancedSnapshotData& data, bool advancedMode);

    /// Where a picture of this size, taken now, is saved.
    static std::filesystem::path SnapshotPath(int width, int height);

private:
    Engine::Texture& TakeSnapshot() const;
};

}  // namespace Game::MiniMap2
