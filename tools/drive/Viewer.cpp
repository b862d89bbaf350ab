/*
 * Makes pictures of content files, live objects and the running scene. ViewContent decides from
 * the path what is to be shown: things with meshes are photographed from six angles and pasted
 * into one sheet, pictures give their pixels, and the rest is shown as the screen draws it.
 * Viewing a template that has no meshes puts it into the current world for a while, so it also
 * moves a running game on.
 */
#include "tools/drive/Viewer.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Studio.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/frame/Shot.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/World.h"
#include "engine/scene/content/Content.h"
#include "engine/ui/Canvas.h"
#include "tools/drive/Command.h"

using namespace Engine;

namespace Drive {

namespace {

constexpr int Columns = 3;
// Their number has to be a multiple of Columns, because the sheet's rows come from a whole-number
// division: 6 / 3 gives 2.
constexpr std::array<StudioAngle, 6> Angles{{{35, 15}, {0, 3}, {90, 3}, {215, 20}, {180, 3}, {-50, 55}}};
constexpr float Fill = 0.88f;
constexpr float SettlingSeconds = 1.0f;  // for a layout's opening tweens
constexpr Color Backdrop = Color::FromHex(0x9FB0C4);

MeshData Floor(const Bounds& model) {
    const float reach = model.Extents.Length() * 6.0f;
    MeshData floor{.Indices = {0, 1, 2, 0, 2, 3}};
    // The order of the corners fixes which side of both triangles is the front, so it must match
    // the indices above.
    for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, 1}, Vector2{1, -1}}) {
        const Vector3 position = model.Center.WithY(model.Min().y) + Vector3{corner.x, 0.0f, corner.y} * reach;
        floor.Vertices.push_back({position, Vector3::Up, position.XZ(), Color::FromHex(0x9A9894), Pattern::Paving});
    }
    return floor;
}

/// The game's own light, turned with the photographer.
Shot StudioShot(const Bounds& model, StudioAngle angle) {
    constexpr float SunOverShoulder = 40.0f;
    Shot shot{.Clear = ClearMode::Color, .Background = Backdrop, .Quality = Quality::Settings(), .HasFog = false};
    // Each view is lit from the same side: a yaw of 35 puts the sun at 75, one of 215 at 255.
    shot.Lighting.SunBearing = angle.Yaw + SunOverShoulder;
    shot.ShadowFocus = model.Center;
    // The small addition keeps the range above zero for a model that is a single point.
    shot.Quality.NearShadowRange = model.Extents.Length() * 2.0f + TinyLength;
    shot.Quality.FarShadowSize = 1;
    shot.Quality.FarShadowRange = shot.Quality.NearShadowRange / 2.0f;
    shot.Quality.DetailScale = Math::LargestFloat;
    shot.Quality.IsAntialiased = true;
    return shot;
}

std::vector<Vector3> PointsOf(const std::vector<Renderer*>& renderers) {
    std::vector<Vector3> points;
    for (Renderer* renderer : renderers) {
        AppendPoints(renderer->PlaceMesh(0.0f), points);
    }
    return points;
}

Image ViewFromAllSides(const std::vector<Renderer*>& renderers, const std::vector<Vector3>& points) {
    // Starting from a real point keeps the origin out of the bounds; ViewObject has checked that
    // there is one.
    Bounds model{points.front(), Vector3::Zero};
    for (const Vector3 point : points) {
        model.Include(point);
    }
    const Mesh& floor = Mesh::Create(Floor(model));
    const int rows = static_cast<int>(Angles.size()) / Columns;
    // What the division leaves over is dropped, so a screen 1280 wide gives views of 426 and a
    // sheet of 1278.
    const int width = std::max(Screen::Width() / Columns, 1);
    const int height = std::max(Screen::Height() / rows, 1);
    Image sheet(width * Columns, height * rows);
    for (int index = 0; index < static_cast<int>(Angles.size()); ++index) {
        Shot shot = StudioShot(model, Angles[index]);
        shot.View = FramePoints(points, Angles[index], {static_cast<float>(width), static_cast<float>(height)}, Fill);
        shot.Subjects = renderers;
        shot.PaintLast = [&floor](DrawList& list) { list.AddMesh({}, {&floor}); };
        // Earlier rows get the larger vertical offset: view 0 goes to (0, height), view 4 to
        // (width, 0).
        sheet.Paste(SystemOf<Graphics>().Photograph(shot), index % Columns * width,
                    (rows - 1 - index / Columns) * height);
    }
    return sheet;
}

Image ViewObject(SceneObject& object) {
    const std::vector<Renderer*> renderers = RenderersOf(object);
    const std::vector<Vector3> points = PointsOf(renderers);
    if (!points.empty()) {
        return ViewFromAllSides(renderers, points);
    }
    const Ref<SceneObject> stage = object.IsTemplate() ? &SceneObject::Create("Viewed") : nullptr;
    if (stage) {
        // A popup or a single widget has no canvas of its own.
        stage->Add<Canvas>();
        // Placed under the canvas while still inactive, so that it becomes active already in its
        // final place.
        InstantiateInactive(object, stage->GetTransform()).SetActive(true);
        World::Current().RunFor(SettlingSeconds);
    }
    World::Current().DrawNow();
    Destroy(stage);
    return SystemOf<Graphics>().Screenshot();
}

Image ViewAsset(DataAsset& asset) {
    if (const auto* sprite = dynamic_cast<Sprite*>(&asset)) {
        // The whole texture, even if the sprite uses only a part of it.
        return sprite->Texture->Pixels();
    }
    if (const auto* texture = dynamic_cast<Texture*>(&asset)) {
        return texture->Pixels();
    }
    auto* mesh = dynamic_cast<Mesh*>(&asset);
    if (!mesh) {
        throw Error("\"{}\" is neither a mesh, a picture nor a template", asset.AssetPath());
    }
    SceneObject& holder = SceneObject::Create("Viewed");
    holder.SetActive(false);
    holder.Add<MeshRenderer>().Mesh = mesh;
    Destroy(holder);
    return ViewObject(holder);
}

bool IsAsset(const std::string& path) {
    if (path.find('#') != std::string::npos) {
        return true;
    }
    const Json& document = Content::Document(path);
    // A document without a class of its own is judged by the one it extends; with neither it is
    // taken for a template.
    return document.contains("class") || (document.contains("extends") && IsAsset(document.at("extends")));
}

}  // namespace

Image ViewContent(const std::string& path) {
    // Without a "#" the search gives npos and the whole path is kept. A content file takes
    // precedence over a live object of the same path.
    if (Content::HasDocument(path.substr(0, path.find('#')))) {
        return IsAsset(path) ? ViewAsset(Assets::Load(path)) : ViewObject(Template::Load(path));
    }
    const Ref<SceneObject> live = SceneObject::FindByPath(path);
    if (!live) {
        throw Error("\"{}\" is neither a content file nor an active object", path);
    }
    return ViewObject(*live);
}

Script ViewingScript(const std::vector<std::string>& paths) {
    Script script{.File = "--view"};
    for (const std::string& path : paths) {
        // "ui/shop#button" gives button.png; with no separator, npos + 1 wraps to 0 and the whole
        // path is the name.
        const std::string file = path.substr(path.find_last_of("/#") + 1) + ".png";
        script.Lines.push_back({script.Lines.Count() + 1, FindCommand("view"), {path, file}});
    }
    return script;
}

Image LookAtScene(Vector3 eye, Vector3 target) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        throw Error("the scene has no camera");
    }
    Shot shot = Graphics::ShotOf(*camera);
    shot.View.Position = eye;
    // The two points must differ, or there is no direction to look in.
    shot.View.Rotation = Quaternion::LookRotation(target - eye);
    shot.Quality.IsAntialiased = true;
    return SystemOf<Graphics>().Photograph(shot);
}

}  // namespace Drive
