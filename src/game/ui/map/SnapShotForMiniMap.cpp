/*
 * Takes a picture of the city from straight above and hands it to the map as its texture.
 * `CreateNewMinimapSnapshot` hangs a temporary camera on the world panel, sizes it to the world
 * and, in advanced mode, keeps a `RepaintedCity` alive while `TakeSnapshot` works. The shot goes
 * through a render texture into an image, which is saved as a PNG if the data folder is open and
 * then becomes the texture.
 */
#include "game/ui/map/SnapShotForMiniMap.h"

#include "engine/base/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/frame/Shot.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Widget.h"
#include "game/ui/map/MapParts.h"
#include "game/ui/map/MiniMap.h"

using namespace Engine;

namespace Game::MiniMap2 {

namespace {

/// Shows the city in the snapshot's materials for as long as it lives.
class RepaintedCity {
public:
    explicit RepaintedCity(const AdvancedSnapshotData& data) {
        for (const Ref<MeshRenderer>& renderer : data.CityRootGameObject->FindAllInChildren<MeshRenderer>()) {
            const int layer = renderer->GetObject().Layer();
            const auto holdsLayer = [layer](const SnapShotLayer& entry) { return entry.LayerMask.Contains(layer); };
            if (const SnapShotLayer* look = data.Layers.FindIf(holdsLayer)) {
                // The material is noted before it is replaced, as it could not be read back
                // afterwards. Renderers on a layer that no entry holds are neither changed nor
                // noted.
                originals.emplace_back(renderer, renderer->Material);
                AdvancedSnapshotData::ReplaceMaterials(*renderer, look->Material);
            }
        }
    }

    // A copy would put the old materials back at its own end, while the other object still needs
    // the new ones.
    RepaintedCity(const RepaintedCity&) = delete;

    // Runs as well when an error thrown during the shot unwinds through the owner, so the city
    // does not stay repainted.
    ~RepaintedCity() {
        for (const auto& [renderer, material] : originals) {
            AdvancedSnapshotData::ReplaceMaterials(*renderer, material);
        }
    }

private:
    List<std::pair<Ref<MeshRenderer>, Ref<Material>>> originals;
};

}  // namespace

void SnapShotForMiniMap::Describe(TypeBuilder<SnapShotForMiniMap>& type) {
    type.Field("ResWidth", &SnapShotForMiniMap::ResWidth);
    type.Field("ResHeight", &SnapShotForMiniMap::ResHeight);
    type.Method("CreateNewMinimapSnapshot", [](int side, bool advancedMode) {
        const Ref<MiniMap> map = MiniMap::Instance();
        CreateNewMinimapSnapshot(Vector2::One * static_cast<float>(side),
                                 map ? map->AdvancedSnapshotData : AdvancedSnapshotData{}, advancedMode);
    });
}
REGISTER_CLASS(SnapShotForMiniMap);

void SnapShotForMiniMap::CreateNewMinimapSnapshot(Vector2 size, const AdvancedSnapshotData& data, bool advancedMode) {
    const Ref<WorldSpaceForMiniMap> world = FindInScene<WorldSpaceForMiniMap>();
    if (!world) {
        throw Error("Not find world space!");
    }
    SceneObject& rig = InstantiateInactive(Template::Load(CameraTemplate), world->GetTransform());
    // Ordered at once, so that an error further down leaves no rig behind. The rig is still used
    // below, which relies on the destruction being put off.
    Destroy(rig);

    // The panel faces down, so a negative depth of twice its own lifts the camera as far above the streets as the panel
    // lies below.
    rig.GetTransform().SetLocalPose({{0.0f, 0.0f, 2.0f * world->GetTransform().Position().y}, {}, Vector3::One});
    // An orthographic size is half the height of the view, so the picture spans the world's width
    // from top to bottom: 2000 for a world 4000 wide.
    rig.Find<Camera>()->OrthographicSize = world->Find<Widget>()->Size().x / 2.0f;
    const Ref<SnapShotForMiniMap> tool = rig.Find<SnapShotForMiniMap>();
    tool->ResWidth = Math::RoundToInt(size.x);
    tool->ResHeight = Math::RoundToInt(size.y);

    // Declared outside the branch so that the repainting lasts until the picture is taken; inside
    // it, the old materials would be back before the shot.
    std::optional<RepaintedCity> repainted;
    if (advancedMode && data.CheckIntegrity()) {
        repainted.emplace(data);
    }
    MiniMap::Instance()->MapTexture = tool->TakeSnapshot();
}

std::filesystem::path SnapShotForMiniMap::SnapshotPath(int width, int height) {
    const std::string time = WallClock::Now().Format("yyyy-MM-dd_HH-mm-ss");
    // A scene named City at 1024 by 768 gives a name that begins with MapSnapshot_City_1024x768_
    // and ends with the time. The time goes down to seconds, so two such pictures within one
    // second share a name.
    const std::string name = fmt::format("MapSnapshot_{0}_{1}x{2}_{3}.png", Scenes::ActiveName(), width, height, time);
    return DataFolder::Path() / "Prefabs/Managers/MiniMap/Resources" / name;
}

Texture& SnapShotForMiniMap::TakeSnapshot() const {
    const Ref<Camera> camera = Find<Camera>();
    camera->Target = RenderTexture::Create(ResWidth, ResHeight);
    Image picture = SystemOf<Graphics>().Photograph(Graphics::ShotOf(*camera));
    Assets::Release(camera->Target);

    // Without an open data folder only the file is left out; the texture is made all the same.
    // Saving has to come first, because the image is moved into the texture below.
    if (DataFolder::IsOpen()) {
        const std::filesystem::path file = SnapshotPath(ResWidth, ResHeight);
        std::filesystem::create_directories(file.parent_path());
        picture.SavePng(file);
    }
    return Texture::Create(std::move(picture));
}

}  // namespace Game::MiniMap2
