#include "engine/render/frame/Shadows.h"

#include <bit>

#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/frame/ShadowReceivers.h"
#include "engine/render/frame/Shot.h"
#include "engine/render/frame/Sorting.h"
#include "engine/render/gpu/Device.h"

namespace Engine {

namespace {

constexpr float DepthInRanges = 12.0f;  // how far a map reaches towards the sun and away from it
constexpr float GreatestDepth = 600.0f;
constexpr float LowestGround = -10.0f;
constexpr float LandmarkRadius = 10.0f;  // anything larger is taken to stand still
constexpr float FarDrift = 0.2f;         // share of its range by which the camera may leave the far map's centre
constexpr int FarRestFrames = 30;        // between redrawings of the far map for changed contents

Vector3 FocusOf(const Shot& shot) {
    constexpr float Lead = 0.6f;  // share of the near map's range
    return shot.ShadowFocus.value_or(shot.View.Position + shot.View.Forward() * (shot.Quality.NearShadowRange * Lead));
}

/// The box that a caster and its shadow take up.
Bounds WithShadow(Bounds caster, Vector3 towardsSun) {
    constexpr float LowestSun = 0.1f;
    const float length = std::max(caster.Max().y - LowestGround, 0.0f) / std::max(towardsSun.y, LowestSun);
    caster.Include(Bounds{caster.Center - towardsSun * length, caster.Extents});
    return caster;
}

/// Those that the far map of a view holds, as far as they fall into a part of it.
std::vector<Subject> FarCasters(std::span<const Subject> subjects, const View& view, const Frustum& covered) {
    std::vector<Subject> casters;
    for (Subject subject : subjects) {
        const Renderer& renderer = *subject.Renderer;
        const bool standsStill = renderer.Static || subject.Bounds.Extents.Length() > LandmarkRadius;
        const bool isSeenFromAfar = renderer.DrawDistance <= 0.0f || renderer.DrawDistance > view.OrthographicSize / 2;
        if (standsStill && isSeenFromAfar && renderer.ThrowsShadow() && covered.Overlaps(subject.Bounds)) {
            subject.Distance = Math::LargestFloat;  // its coarsest mesh will do
            casters.push_back(subject);
        }
    }
    return casters;
}

/// The same for the same casters in the same places, in any order.
std::uint64_t Digest(std::span<const Subject> casters) {
    std::uint64_t sum = 0;
    for (const Subject& caster : casters) {
        const Vector3 corner = caster.Bounds.Max();
        const std::uint64_t place = std::bit_cast<std::uint32_t>(corner.x + corner.y + corner.z);
        sum += (place + 1) * (2 * static_cast<std::uint64_t>(caster.Renderer->InstanceNumber()) + 1);
    }
    return sum;
}

}  // namespace

View SunView(Vector3 towardsSun, Vector3 centre, float range, int texels) {
    const Quaternion rotation = Quaternion::LookRotation(-towardsSun);
    const float size = static_cast<float>(texels);
    const float texel = 2.0f * range / size;
    Vector3 local = rotation.Inverse() * centre;
    local.x = Math::Round(local.x / texel) * texel;
    local.y = Math::Round(local.y / texel) * texel;
    const float depth = std::min(range * DepthInRanges, GreatestDepth);
    return {.Position = rotation * local,
            .Rotation = rotation,
            .IsOrthographic = true,
            .OrthographicSize = range,
            .NearClip = -depth,
            .FarClip = depth,
            .Pixels = {0.0f, 0.0f, size, size}};
}

void Shadows::Map::MakeTarget() {
    const int size = Math::RoundToInt(View.Pixels.width);
    if (!Target || !Target->HasSize(size, size)) {
        Target.emplace(size, size, Gpu::TargetKind::Shadow);
    }
}

void Shadows::Map::Draw(std::span<const Subject> casters, Gpu::Device& device) {
    MakeTarget();
    DrawList list(View);
    ListCasters(casters, list);
    Target->Clear(Target->Area(), std::nullopt);
    device.Draw(list, {.What = Gpu::Pass::Kind::Shadow, .Uniforms = {{"uViewProjection", View.ViewProjection()}}});
}

void Shadows::Map::DrawShare(std::span<const Subject> subjects, int share, int count, Gpu::Device& device) {
    MakeTarget();
    // Each caster falls to one share by its identity, so that it is drawn once, into the whole map: split by area
    // instead, a large one would be drawn again for every part that it reaches into. Objects are numbered in steps
    // that are often even, so the numbers are scattered first.
    constexpr std::uint32_t Scatter = 2654435761u;
    std::vector<Subject> casters = FarCasters(subjects, View, View.Frustum());
    std::erase_if(casters, [&](const Subject& caster) {
        const std::uint32_t scattered = static_cast<std::uint32_t>(caster.Renderer->InstanceNumber()) * Scatter;
        return static_cast<int>((scattered >> 16) % static_cast<std::uint32_t>(count)) != share;
    });
    DrawList list(View);
    ListCasters(casters, list);
    if (share == 0) {
        Target->Clear(Target->Area(), std::nullopt);
    } else {
        Target->Bind(Target->Area());
    }
    device.Draw(list, {.What = Gpu::Pass::Kind::Shadow, .Uniforms = {{"uViewProjection", View.ViewProjection()}}});
}

Matrix4 Shadows::Map::Lookup() const {
    const Vector3 half = Vector3::One / 2.0f;
    return ToMatrix({half, Quaternion::Identity, half}) * View.ViewProjection();
}

void Shadows::Draw(const Shot& shot, std::span<const Subject> subjects, Gpu::Device& device, Gpu::Pass& worldPass) {
    DrawFarIfStale(shot, subjects, device);
    DrawNear(shot, subjects, device);
    worldPass.ShadowTaps = shot.Quality.ShadowTaps;
    worldPass.Uniforms["uNearShadow"] = Gpu::TextureName{near.Target->TextureName()};
    worldPass.Uniforms["uFarShadow"] = Gpu::TextureName{far.Target->TextureName()};
    worldPass.Uniforms["uNearShadowMatrix"] = near.Lookup();
    worldPass.Uniforms["uFarShadowMatrix"] = far.Lookup();
    worldPass.Uniforms["uShadowTexels"] = Vector4{near.MetresATexel(), far.MetresATexel(), 1 / near.View.Pixels.width};
}

void Shadows::DrawNear(const Shot& shot, std::span<const Subject> subjects, Gpu::Device& device) {
    const Vector3 towardsSun = shot.Lighting.TowardsSun();
    near.View = SunView(towardsSun, FocusOf(shot), shot.Quality.NearShadowRange, shot.Quality.NearShadowSize);
    const Frustum covered = near.View.Frustum();
    const Frustum seen = SeenFrustum(shot);
    const ShadowReceivers receivers(near.View, shot.View, seen, LowestGround);
    std::vector<Subject> casters;
    for (const Subject& subject : subjects) {
        if (!subject.IsDropped && covered.Overlaps(subject.Bounds) && subject.Renderer->ThrowsShadow() &&
            seen.Overlaps(WithShadow(subject.Bounds, towardsSun)) && receivers.MayBeShadedBy(subject.Bounds)) {
            casters.push_back(subject);
        }
    }
    near.Draw(casters, device);
}

void Shadows::DrawFarIfStale(const Shot& shot, std::span<const Subject> subjects, Gpu::Device& device) {
    const bool isSpread = shot.MaySpreadShadows && far.Target;
    if (nextFarShare < FarShares) {
        GoOnWithNextFar(subjects, !isSpread, device);
        return;
    }
    const float range = shot.Quality.FarShadowRange;
    const View wanted = SunView(shot.Lighting.TowardsSun(), FocusOf(shot), range, shot.Quality.FarShadowSize);
    const bool fits = far.Target && far.View.Pixels == wanted.Pixels && far.View.Rotation == wanted.Rotation &&
                      Vector3::Distance(far.View.Position, wanted.Position) < range * FarDrift;
    if (fits && Time::FrameCount() - farDrawnInFrame < FarRestFrames) {
        return;
    }
    if (fits && Digest(FarCasters(subjects, far.View, far.View.Frustum())) == farContents) {
        return;
    }
    // Whatever calls for it, the new map is centred where the camera is now: one kept where it was would soon have
    // to be drawn again for the camera's travel alone.
    const std::vector<Subject> casters = FarCasters(subjects, wanted, wanted.Frustum());
    const std::uint64_t contents = Digest(casters);
    if (!isSpread) {
        far.View = wanted;
        far.Draw(casters, device);
        farContents = contents;
        farDrawnInFrame = Time::FrameCount();
        return;
    }
    nextFar.View = wanted;
    nextFarContents = contents;
    nextFarShare = 0;
    GoOnWithNextFar(subjects, false, device);
}

void Shadows::GoOnWithNextFar(std::span<const Subject> subjects, bool isToFinish, Gpu::Device& device) {
    do {
        nextFar.DrawShare(subjects, nextFarShare++, FarShares, device);
    } while (isToFinish && nextFarShare < FarShares);
    if (nextFarShare == FarShares) {
        std::swap(far, nextFar);
        farContents = nextFarContents;
        farDrawnInFrame = Time::FrameCount();
    }
}

}  // namespace Engine
