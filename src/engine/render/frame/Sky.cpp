/*
 * Paints a quad that fills the view, then a fixed set of clouds over it, all at a distance of 1
 * and placed by direction alone, without the eye's position. Nothing is stored between frames: the
 * random source starts from the same seed each time, so every cloud keeps its shape while the
 * clock turns them all together.
 */
#include "engine/render/frame/Sky.h"

#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/View.h"

namespace Engine {

namespace {

constexpr float CloudDrift = 0.12f;  // degrees a second
constexpr float LowestCloud = 2.5f;  // degrees above the horizon
constexpr float HighestCloud = 30.0f;
constexpr float SmallestCloud = 0.045f;  // heights, at a distance of 1
constexpr float LargestCloud = 0.17f;
constexpr std::uint64_t CloudSeed = 11;

const Material& SkyMaterial(const Lighting& lighting) {
    static Ref<Material> standard;
    return lighting.Sky ? *lighting.Sky : Material::Shared(standard, "Sky", BlendMode::Opaque);
}

void PaintBackdrop(const Material& material, Painter& painter) {
    const View& view = painter.CurrentView();
    // Half the view's size at distance 1 matches the corners' depth of 1, so the quad covers the
    // view exactly.
    const Vector2 half = view.HalfSizeAt(1.0f);
    std::array<PaintVertex, 4> corners;
    const std::array<Vector2, 4> signs{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        corners[index].Position = view.Rotation * Vector3{signs[index].x * half.x, signs[index].y * half.y, 1.0f};
    }
    painter.Quads({&material}, corners);
}

/// Low clouds are far ones, so they are smaller, flatter and paler.
void PaintCloud(float bearing, float lift, Vector3 towardsSun, RandomSource& random, Painter& painter) {
    static Ref<Material> slot;
    const Material& material = Material::Shared(slot, "Cloud", BlendMode::Alpha);
    // Squaring the lift crowds clouds towards the horizon: halfway up the range, at 0.5, a cloud
    // stands at 2.5 + 27.5 * 0.25, or about 9.4 degrees.
    const Quaternion facing = Quaternion::Euler(-Math::Lerp(LowestCloud, HighestCloud, lift * lift), bearing, 0.0f);
    const float height = Math::Lerp(SmallestCloud, LargestCloud, lift) * random.Range(0.8f, 1.15f);
    const float slenderness = random.Range(2.0f, 2.9f);
    const float halfWidth = height * slenderness * Math::Lerp(0.85f, 0.62f, lift);
    // Positive when the sun lies to the cloud's right, negative when to its left.
    const float sunSide = Vector3::Dot(towardsSun, facing * Vector3::Right);
    const Vector4 look{random.Value(), sunSide, Math::Lerp(0.75f, 1.0f, 2.0f * lift), slenderness};
    const auto corner = [&](float u, float v) {
        return PaintVertex{facing * Vector3{u * halfWidth, v * height, 1.0f}, {u, v}, {}, look};
    };
    painter.Quads({&material}, std::array{corner(-1, 0), corner(-1, 1), corner(1, 1), corner(1, 0)});
}

}  // namespace

void PaintSky(const Lighting& lighting, Painter& painter) {
    constexpr float GoldenAngle = 137.508f;  // spreads any number of clouds evenly
    if (painter.CurrentView().IsOrthographic) {
        return;
    }
    const Material& material = SkyMaterial(lighting);
    PaintBackdrop(material, painter);
    const float turn = material.GetFloat("_Rotation") + Time::Now() * CloudDrift;
    // Each cloud takes three numbers in a fixed order. One more draw in PaintCloud would change
    // the look of all the clouds after the first.
    RandomSource random(CloudSeed);
    for (int cloud = 0; cloud < lighting.CloudCount; ++cloud) {
        // Runs from 0 to just below 1; with no clouds the loop is not entered, so nothing is
        // divided by zero.
        const float lift = static_cast<float>(cloud) / static_cast<float>(lighting.CloudCount);
        PaintCloud(turn + GoldenAngle * static_cast<float>(cloud), lift, lighting.TowardsSun(), random, painter);
    }
}

}  // namespace Engine
