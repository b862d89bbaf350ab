/*
 * Turns a shot into pixels in a target. The subjects are measured once, and both the visible list
 * and the shadow maps are made from that measurement. The world is drawn straight to the target or
 * through a multisampled scratch surface, and effects then rework what has arrived in the target.
 * Scratch surfaces are kept between shots by size and kind, until ReleaseUnused finds them idle.
 */
#include "engine/render/frame/ShotDrawer.h"

#include <chrono>

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/PatternTable.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/frame/Shadows.h"
#include "engine/render/frame/Shot.h"
#include "engine/render/frame/Sorting.h"

namespace Engine {

namespace {

constexpr float SunGlow = 0.45f;
constexpr float ClockPeriod = 3600.0f;  // shaders' clocks start again before a float loses the milliseconds

Vector4 Widened(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector4 AsLight(Color color, float strength) {
    return ToVector(color * color * strength);
}

// Fog starts out as zero, which overlays and effects keep; WorldPass puts the shot's own in its
// place.
Gpu::Pass BasicPass(Gpu::Pass::Kind kind, const View& view) {
    const Vector4 clocks{std::fmod(Time::Now(), ClockPeriod), std::fmod(Time::UnscaledNow(), ClockPeriod)};
    return {.What = kind,
            .Uniforms = {{"uViewProjection", view.ViewProjection()},
                         {"uEye", Widened(view.Position)},
                         {"uTime", clocks},
                         {"uViewSize", Vector4{view.Pixels.width, view.Pixels.height}},
                         {"uFog", Vector4{}}}};
}

/// The fog is always complete at the far plane, which would otherwise cut buildings in plain sight.
Vector4 FogRange(const Lighting& lighting, float farClip) {
    constexpr float Thinnest = 0.01f;
    // The start shrinks along with the end: fog from 100 to 400 with a far plane at 200 runs from
    // 50 to 200. The second value returned is the reciprocal of that length, here 1/150, and
    // Thinnest keeps both divisions away from zero.
    const float end = std::max(std::min(lighting.FogEnd, farClip), Thinnest);
    const float start = lighting.FogStart * end / std::max(lighting.FogEnd, Thinnest);
    return {start, 1.0f / std::max(end - start, Thinnest)};
}

// No colour means that the picture already in the target stays. A sky shot is cleared to the fog
// colour, which remains in an orthographic view, as PaintSky paints nothing there.
std::optional<Color> ClearColor(const Shot& shot) {
    if (shot.Clear == ClearMode::Depth) {
        return std::nullopt;
    }
    return shot.Clear == ClearMode::Color ? shot.Background : shot.Lighting.FogColor;
}

}  // namespace

// The glazed set is worked out from the loaded table, so patterns has to stay declared ahead of
// glazedPatterns: members are initialised in the order of their declaration.
ShotDrawer::ShotDrawer(Gpu::Device& device)
    : device(device), patterns(LoadPatternTable()), glazedPatterns(GlazedPatterns(patterns)) {}

void ShotDrawer::Draw(const Shot& shot, Shadows& shadows, const Gpu::Target& target) {
    const Rect seen = shot.Unhidden ? Intersection(shot.View.Pixels, *shot.Unhidden) : shot.View.Pixels;
    if (seen.width <= 0.0f || seen.height <= 0.0f) {
        return;
    }
    const std::vector<Subject> subjects = MeasureSubjects(shot);
    DrawList list(shot.View);
    ListVisible(shot, subjects, list);
    if (shot.PaintLast) {
        shot.PaintLast(list);
    }
    device.Prepare(list);

    Gpu::Pass pass = WorldPass(shot);
    if (seen != shot.View.Pixels) {
        pass.Scissor = seen;
    }
    // Drawing the maps also puts their textures and matrices into the pass, so it has to come
    // before the world is drawn. The seconds add up over shots until TakeShadowSeconds resets
    // them.
    if (shot.HasShadows && !list.Instances().empty()) {
        const auto start = std::chrono::steady_clock::now();
        shadows.Draw(shot, subjects, device, pass);
        shadowSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // A shot that keeps the picture below it has to be drawn straight onto that.
    const bool isAntialiased = shot.Quality.IsAntialiased && shot.Clear != ClearMode::Depth;
    const Gpu::Target& surface = isAntialiased ? ScratchLike(target, Gpu::TargetKind::Multisampled) : target;
    pass.IsMultisampled = isAntialiased;
    pass.Uniforms["uCoverage"] = Vector4{isAntialiased ? 1.0f : 0.0f};
    // All of the view, although the band that the interface hides is not drawn: a software rasteriser clears a
    // whole picture by its tiles at once, but only a part of one by drawing over it.
    surface.Clear(shot.View.Pixels, ClearColor(shot));
    device.Draw(list, pass);
    // Effects read from the target, so the multisampled picture must have reached it first.
    if (isAntialiased) {
        surface.CopyTo(&target, shot.View.Pixels);
    }
    for (const Material* effect : shot.Effects) {
        ApplyEffect(*effect, shot.View.Pixels, target);
    }
}

void ShotDrawer::DrawOverlay(const DrawList& list, const Gpu::Target& target) {
    device.Prepare(list);
    target.Bind(target.Area());
    Gpu::Pass pass = BasicPass(Gpu::Pass::Kind::Overlay, list.CurrentView());
    pass.ClipScale = target.Area().width / list.CurrentView().Pixels.width;
    device.Draw(list, pass);
}

void ShotDrawer::ReleaseUnused() {
    // A surface not asked for since the previous call still has its flag down and goes. The rest
    // have theirs lowered here, and must be asked for again to outlive the next call.
    std::erase_if(scratches, [](const auto& entry) { return !entry.second.IsUsed; });
    for (auto& [size, scratch] : scratches) {
        scratch.IsUsed = false;
    }
}

// A reference stays good while further scratches are added, since a std::map does not move its
// entries, but it must not be kept across ReleaseUnused.
const Gpu::Target& ShotDrawer::ScratchLike(const Gpu::Target& target, Gpu::TargetKind kind) {
    const auto key = std::make_tuple(target.Width(), target.Height(), kind);
    auto found = scratches.find(key);
    if (found == scratches.end()) {
        found = scratches.emplace(key, Scratch{Gpu::Target(target.Width(), target.Height(), kind)}).first;
    }
    found->second.IsUsed = true;
    return found->second.Target;
}

Gpu::Pass ShotDrawer::WorldPass(const Shot& shot) const {
    const Lighting& lighting = shot.Lighting;
    Gpu::Pass pass = BasicPass(Gpu::Pass::Kind::World, shot.View);
    pass.Uniforms["uPatterns"] = std::span<const Vector4>(patterns);
    pass.GlazedPatterns = glazedPatterns;
    pass.Uniforms["uSunDirection"] = Widened(lighting.TowardsSun());
    pass.Uniforms["uSunLight"] = AsLight(lighting.SunColor, lighting.SunStrength);
    pass.Uniforms["uSkyLight"] = AsLight(lighting.SkyLight, lighting.AmbientStrength);
    pass.Uniforms["uGroundLight"] = AsLight(lighting.GroundLight, lighting.AmbientStrength);
    pass.Uniforms["uFog"] = shot.HasFog ? FogRange(lighting, shot.View.FarClip) : Vector4{};

    // Fog leads into the backdrop; where no sky is drawn, that is the fog's own colour all round.
    const bool isFlat = shot.HasFog && shot.Clear != ClearMode::Sky;
    const auto backdrop = [&](Color color) { return ToVector(isFlat ? lighting.FogColor : color); };
    pass.Uniforms["uHorizonColor"] = backdrop(lighting.FogColor);
    pass.Uniforms["uLowSkyColor"] = backdrop(lighting.LowSkyColor);
    pass.Uniforms["uHighSkyColor"] = backdrop(lighting.HighSkyColor);
    pass.Uniforms["uFarGroundColor"] = backdrop(lighting.FarGroundColor);
    pass.Uniforms["uSunGlow"] = ToVector(Color::White * (isFlat ? 0.0f : SunGlow));
    return pass;
}

// A target cannot be read while it is drawn into, so the area is first copied to a scratch of the
// same size. Texture coordinates are shares of the whole target, not of the area: an area that
// begins at x = 400 in a target 800 wide begins at 0.5.
void ShotDrawer::ApplyEffect(const Material& effect, const Rect& area, const Gpu::Target& target) {
    const Vector2 size = target.Area().Size();
    const auto corner = [size](float x, float y) { return PaintVertex{{x, y, 0.0f}, {x / size.x, y / size.y}}; };
    const Vector2 low = area.Min();
    const Vector2 high = area.Max();
    DrawList list(View::OfPixels(size));
    list.Quads({&effect},
               std::array{corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)});
    device.Prepare(list);

    const Gpu::Target& source = ScratchLike(target, Gpu::TargetKind::Plain);
    target.CopyTo(&source, area);
    Gpu::Pass pass = BasicPass(Gpu::Pass::Kind::Overlay, list.CurrentView());
    pass.Uniforms[Material::MainTextureName] = Gpu::TextureName{source.TextureName()};
    target.Bind(target.Area());
    device.Draw(list, pass);
}

}  // namespace Engine
