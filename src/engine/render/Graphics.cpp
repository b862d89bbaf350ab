/*
 * Draws whole frames from the lists that `Stage` keeps and measures what they cost. `Run` and
 * `Screenshot` share `DrawFrame`, which paints the overlays into a list, draws the cameras into
 * the target and then lays that list on top. `DrawCamera` turns a camera into a `Shot` for the
 * `ShotDrawer`. `Run` leaves its picture in `parts->Frame`, where `ShowInWindow` finds it, while
 * `Screenshot` and `Photograph` make targets of their own.
 */
#include "engine/render/Graphics.h"

#include <chrono>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/frame/Shadows.h"
#include "engine/render/frame/Shot.h"
#include "engine/render/frame/ShotDrawer.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Those that draw into textures come first, so that the others can show the textures in the same frame.
List<Ref<Camera>> CamerasInOrder() {
    const List<Camera*>& running = SystemOf<Stage>().Cameras;
    // Sorting works on a copy, because `Camera::Main` falls back on the first suitable camera in
    // the order of the original list.
    List<Ref<Camera>> cameras(running.begin(), running.end());
    // False sorts before true, so cameras with a target lead, and depth decides within both
    // groups. The sort is stable: of equal depths, the camera enabled first is drawn first.
    std::ranges::stable_sort(cameras, {},
                             [](const Ref<Camera>& each) { return std::pair(!each->Target, each->Depth); });
    return cameras;
}

// Whether nothing drawn earlier can show through: the camera must fill the whole screen and clear
// the colours, which `ClearMode::Depth` does not.
bool CoversScreen(const Ref<Camera>& camera) {
    return !camera->Target && camera->Clear != ClearMode::Depth && camera->Viewport == Rect{0, 0, 1, 1};
}

std::vector<const Material*> EffectsOf(Camera& camera) {
    std::vector<const Material*> materials;
    for (const Ref<ImageEffect>& effect : camera.FindAll<ImageEffect>()) {
        if (effect.As<Component>()->IsRunning()) {
            materials.push_back(effect->PrepareEffect(camera.PixelRect().Size()));
        }
    }
    // `PrepareEffect` may give null for an effect that has nothing to do now. Such entries go, so
    // that `DrawCamera` can tell by an empty list that no effect applies.
    std::erase(materials, nullptr);
    return materials;
}

}  // namespace

/// In the order of making: whatever holds OpenGL objects ends before the window does.
struct Graphics::Parts {
    std::shared_ptr<Engine::Window> Window = Window::ForDrawing();
    Gpu::Device Device;
    ShotDrawer Drawer{Device};
    std::optional<Gpu::Target> Frame;
    std::unordered_map<ObjectId, Shadows> ShadowsByCamera;
};

Graphics::Graphics() : System("Graphics", {Phase::Draw}), parts(std::make_unique<Parts>()) {}

Graphics::~Graphics() = default;

void Graphics::Run(Phase /*phase*/) {
    std::optional<Gpu::Target>& frame = parts->Frame;
    if (!frame || !frame->HasSize(Screen::Width(), Screen::Height())) {
        frame.emplace(Screen::Width(), Screen::Height(), Gpu::TargetKind::Plain);
    }
    // A software rasteriser takes three times as long with smooth edges.
    const bool isAffordable = !parts->Device.IsSoftware();
    // Taken and dropped, here and for the shadow time, so that drawing done between frames, such
    // as a `Screenshot`, is not charged to this one.
    parts->Device.TakeCounts();
    parts->Drawer.TakeShadowSeconds();
    // `DrawFrame` only adds to this, also during a `Screenshot`, so it has to start from zero.
    interfaceSeconds = 0.0;
    const Clock::time_point start = Clock::now();
    DrawFrame(*frame, {.IsAntialiased = Quality::Settings().IsAntialiased && isAffordable, .IsRunning = true});
    const double issuingSeconds = SecondsSince(start);
    lastCounts = parts->Device.TakeCounts();
    lastTimes = {.ShadowSeconds = parts->Drawer.TakeShadowSeconds(), .InterfaceSeconds = interfaceSeconds};
    // The scene gets what remains: of 10 ms of issuing with 2 ms for shadows and 3 ms for the
    // interface, 5 ms.
    lastTimes.SceneSeconds = issuingSeconds - lastTimes.ShadowSeconds - lastTimes.InterfaceSeconds;

    parts->Device.Resources().ReleaseUnused();
    parts->Drawer.ReleaseUnused();
    // Shadows are kept from frame to frame by the camera's id, so the entries of destroyed cameras
    // must be cleared out here or they would pile up.
    std::erase_if(parts->ShadowsByCamera, [](const auto& entry) { return !Object::IsAlive(entry.first); });
    if (!parts->Window->IsOnDisplay()) {
        // Nothing else would wait for the picture, and its time would go uncounted.
        const Clock::time_point waitStart = Clock::now();
        parts->Device.Finish();
        lastTimes.WaitingSeconds = SecondsSince(waitStart);
    }
}

void Graphics::ShowInWindow() {
    // Before the first `Run` there is no frame, and the window is left as it is.
    if (parts->Frame) {
        parts->Frame->CopyTo(nullptr, parts->Frame->Area());
        parts->Window->Present();
    }
}

Image Graphics::Screenshot(int enlargement) {
    const int factor = std::max(enlargement, 1);
    const Gpu::Target target(Screen::Width() * factor, Screen::Height() * factor, Gpu::TargetKind::Plain);
    DrawFrame(target, {.IsAntialiased = true});
    Image image = target.ReadPixels();
    for (PackedColor& pixel : image.Pixels()) {
        // Blending can leave any alpha in the target; the screenshot is made opaque throughout.
        pixel.a = ToByte(1.0f);
    }
    return image;
}

Image Graphics::Photograph(const Shot& shot) {
    // The far corner counts, not the size: a view whose pixels start at (100, 50) and measure 200
    // by 100 needs a target of 300 by 150.
    const Vector2 size = Vector2::Max(shot.View.Pixels.Max(), Vector2::One);
    const Gpu::Target target(Math::RoundToInt(size.x), Math::RoundToInt(size.y), Gpu::TargetKind::Plain);
    // Shadows of its own, so that those kept for the cameras stay untouched.
    Shadows shadows;
    parts->Drawer.Draw(shot, shadows, target);
    return target.ReadPixels();
}

Image Graphics::ReadPixels(const RenderTexture& texture) {
    return parts->Device.Resources().TargetOf(texture).ReadPixels();
}

Shot Graphics::ShotOf(Camera& camera) {
    Shot shot{.View = camera.ShownView(),
              .Lighting = Lighting::Current(),
              .Clear = camera.Clear,
              .Background = camera.Background,
              .Quality = Quality::Settings(),
              .HasShadows = camera.Shadows && !camera.Orthographic,
              .HasFog = !camera.Orthographic};
    shot.Quality.ShadowTaps = Quality::ShadowTaps();
    for (Renderer* renderer : SystemOf<Stage>().Renderers) {
        if (camera.CullingMask.Contains(renderer->GetObject().Layer())) {
            shot.Subjects.push_back(renderer);
        }
    }
    return shot;
}

void Graphics::DrawFrame(const Gpu::Target& screen, FrameKind kind) {
    // The interface is painted first, so that the cameras leave out what its opaque bands hide.
    Clock::time_point start = Clock::now();
    const DrawList overlay = PaintOverlays();
    interfaceSeconds += SecondsSince(start);
    // The overlays are laid out in screen pixels, but the target may be larger. For a screenshot
    // at twice the size the scale is 2, and the unhidden part grows with it.
    const float scale = screen.Area().width / std::max(overlay.CurrentView().Pixels.width, 1.0f);
    const Rect unhidden = UnhiddenBetweenBands(overlay.CurrentView().Pixels.Size(), overlay.Occluders());
    kind.Unhidden = Rect::FromCorners(unhidden.Min() * scale, unhidden.Max() * scale);
    List<Ref<Camera>> cameras = CamerasInOrder();
    const auto lastCovering = std::find_if(cameras.rbegin(), cameras.rend(), CoversScreen);
    if (lastCovering == cameras.rend()) {
        screen.Clear(screen.Area(), Color::Black);
    }
    // What a later camera would paint over completely is not drawn at all.
    const std::ptrdiff_t firstSeen = cameras.rend() - lastCovering - 1;
    // With three cameras of which the second is the last to cover the screen, `firstSeen` is 1 and
    // the first is skipped. If none covers it, `firstSeen` is -1 and nothing is skipped. Cameras
    // that draw into textures are exempt, since their pictures may be shown elsewhere.
    for (int index = 0; index < cameras.Count(); ++index) {
        const Ref<Camera>& camera = cameras[index];
        if (camera->Target || index >= firstSeen) {
            Hooks::Guard(*camera, "drawing", [&] { DrawCamera(*camera, screen, kind); });
        }
    }
    start = Clock::now();
    parts->Drawer.DrawOverlay(overlay, screen);
    interfaceSeconds += SecondsSince(start);
}

void Graphics::DrawCamera(Camera& camera, const Gpu::Target& screen, FrameKind kind) {
    const Gpu::Target& target = camera.Target ? parts->Device.Resources().TargetOf(*camera.Target) : screen;
    const Vector2 size = target.Area().Size();
    Shot shot = ShotOf(camera);
    // `ShotOf` measured the viewport against the screen. It is measured again here against the
    // real target, which an enlarged screenshot makes bigger.
    shot.View.Pixels =
        Rect::FromCorners(Vector2::Scale(camera.Viewport.Min(), size), Vector2::Scale(camera.Viewport.Max(), size));
    shot.Quality.IsAntialiased = kind.IsAntialiased;
    shot.MaySpreadShadows = kind.IsRunning;
    shot.Effects = EffectsOf(camera);
    // An effect may read pixels beside those it writes, so a camera with one draws all of its view.
    if (!camera.Target && shot.Effects.empty()) {
        shot.Unhidden = kind.Unhidden;
    }
    shot.PaintLast = [&camera](DrawList& list) {
        camera.Painting.Emit(list);
        if (SystemOf<Stage>().MainCamera == &camera) {
            DebugDraw::PaintAll(list);
        }
    };
    parts->Drawer.Draw(shot, parts->ShadowsByCamera[camera.Id()], target);
}

DrawList Graphics::PaintOverlays() {
    List<Ref<Overlay>> overlays = SystemOf<Stage>().Overlays;
    // This list is a copy too, so dropping empty references and sorting do not alter the one in
    // `Stage`. Lower orders are painted first and end up underneath.
    overlays.RemoveIf([](const Ref<Overlay>& overlay) { return !overlay; });
    std::ranges::stable_sort(overlays, {}, [](const Ref<Overlay>& overlay) { return overlay->OverlayOrder(); });
    DrawList list(View::OfPixels(Screen::Size()));
    for (const Ref<Overlay>& overlay : overlays) {
        overlay->Paint(list);
    }
    return list;
}

}  // namespace Engine
