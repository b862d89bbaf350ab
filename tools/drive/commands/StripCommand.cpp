/*
 * Builds a contact sheet of animation clips in the scene: one row of posed model copies per clip,
 * with a ground line under each figure, and an orthographic camera that frames all the rows.
 * Everything hangs under one named stage object, so the next `strip` can find the earlier sheet
 * and remove it. Rows grow downwards from y = 0, and the camera is added last because it needs
 * their total height.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Essentials.h"
#include "tools/drive/Command.h"

using namespace Engine;

namespace Drive {

namespace {

constexpr std::string_view StageName = "ClipStrips";
constexpr int FramesInARow = 9;
constexpr Vector2 CellSize{1.9f, 2.3f};  ///< metres
constexpr float Footroom = 0.12f;
constexpr float CameraDistance = 10.0f;
constexpr float AboveAllCameras = 1000.0f;
constexpr float LinesLastSeconds = 0.01f;

// A looping clip of 1.8 s is sampled every 0.2 s from 0 to 1.6, while a clip of 1.6 s that does
// not loop is also sampled every 0.2 s, and so ends on its very last pose.
void AddRow(Transform& stage, const SceneObject& model, const AnimationClip& clip, float yaw, float ground) {
    // A loop's last frame is its first again.
    const float secondsApart = clip.Length / (clip.Loop ? FramesInARow : FramesInARow - 1.0f);
    for (int frame = 0; frame < FramesInARow; ++frame) {
        const Vector3 place{(static_cast<float>(frame) + 0.5f) * CellSize.x, ground, 0.0f};
        // The figure is turned instead of the camera: YAW 0 gives 180 degrees, YAW 90 gives 90.
        SceneObject& figure = Instantiate(model, place, Quaternion::Euler(0.0f, 180.0f - yaw, 0.0f), stage);
        ApplyClipPose(figure.GetTransform(), clip, static_cast<float>(frame) * secondsApart);
        DebugDraw::Line(place + Vector3::Left * 0.4f * CellSize.x, place + Vector3::Right * 0.4f * CellSize.x,
                        Color::Black, LinesLastSeconds);
    }
}

void AddCamera(Transform& stage, Vector2 area) {
    SceneObject& holder = SceneObject::Create("Camera", stage);
    // Only the main camera draws the ground lines.
    holder.SetTag("MainCamera");
    Camera& camera = holder.Add<Camera>();
    camera.GetTransform().SetPosition({area.x / 2.0f, -area.y / 2.0f, -CameraDistance});
    camera.Orthographic = true;
    // Half the height that fits both ways. One row is 17.1 by 2.3 metres, so at 16:9 the width
    // decides: 17.1 / 1.78 / 2 is about 4.8.
    camera.OrthographicSize = std::max(area.y, area.x / camera.Aspect()) / 2.0f;
    camera.Clear = ClearMode::Color;
    camera.Background = Color::FromHex(0xE8E4DC);
    camera.Depth = AboveAllCameras;
}

/// Lays clips out for the next screenshot, each as a row of frames, seen from YAW degrees round the model.
void ShowStrips(Session&, const Arguments& words) {
    constexpr int FirstClip = 3;
    // This must come before the new stage is created, since both have the same name.
    if (const Ref<SceneObject> earlier = SceneObject::FindByPath(StageName)) {
        earlier->SetActive(false);
        Destroy(earlier);
    }
    Transform& stage = SceneObject::Create(std::string(StageName)).GetTransform();
    DebugDraw::SetEnabled(true);
    float bottom = 0.0f;
    for (int index = FirstClip; index < words.Count(); ++index) {
        // The first row's cell ends at -2.3 and its ground lies at -2.18; the second's are at -4.6
        // and -4.48.
        bottom -= CellSize.y;
        AddRow(stage, Template::Load(words[0]), Assets::Load<AnimationClip>(words[2] + "#" + words[index]),
               ToNumber(words[1]), bottom + Footroom);
    }
    AddCamera(stage, {FramesInARow * CellSize.x, -bottom});
}

}  // namespace

DRIVE_COMMAND("strip MODEL YAW LIBRARY CLIP...", 4, Command::AnyNumber, ShowStrips);

}  // namespace Drive
