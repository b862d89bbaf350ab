#include "game/camera/effects/SmoothRandom.h"

#include "engine/base/Time.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace Game::Cameras {

FractalNoise::FractalNoise(float roughness, float lacunarity, float octaves)
    : lacunarity(lacunarity),
      weight(std::pow(lacunarity, -roughness)),
      wholeOctaves(Math::TruncateToInt(octaves)),
      octaveFraction(octaves - std::trunc(octaves)) {}

float FractalNoise::HybridMultifractal(Vector2 point, float offset) const {
    float product = 1.0f;
    float sum = 0.0f;
    for (int octave = 0; octave < std::max(wholeOctaves, 1); ++octave) {
        product = std::min(product, 1.0f) * (Octave(point, octave) + offset) * weight;
        sum += product;
    }
    return sum + LastFraction(point);
}

float FractalNoise::RidgedMultifractal(Vector2 point, float offset, float gain) const {
    float carried = 1.0f;
    float sum = 0.0f;
    for (int octave = 0; octave < wholeOctaves; ++octave) {
        const float ridge = offset - std::abs(Octave(point, octave));
        const float signal = ridge * ridge * carried;
        sum += octave == 0 ? signal : signal * weight;
        carried = Math::Clamp01(signal * gain);
    }
    return sum;
}

float FractalNoise::BrownianMotion(Vector2 point) const {
    float sum = 0.0f;
    for (int octave = 0; octave < wholeOctaves; ++octave) {
        sum += Octave(point, octave) * weight;
    }
    return sum + LastFraction(point);
}

float FractalNoise::Octave(Vector2 point, int octave) const {
    const Vector2 scaled = point * std::pow(lacunarity, static_cast<float>(octave));
    return Math::Noise(scaled.x, scaled.y) * 2.0f - 1.0f;
}

float FractalNoise::LastFraction(Vector2 point) const {
    return octaveFraction * Octave(point, std::max(wholeOctaves, 1)) * weight;
}

Vector3 SmoothRandom::GetVector3(float speed) {
    static const FractalNoise Noise(1.27f, 2.04f, 8.36f);
    constexpr float UnitsASecond = 0.01f;
    constexpr Vector3 Lanes{15.73f, 63.94f, 0.2f};  // far enough apart to be unrelated
    const float travelled = Time::Now() * UnitsASecond * speed;
    const auto inLane = [&](float lane) { return Noise.HybridMultifractal({travelled, lane}, 0.0f); };
    return {inLane(Lanes.x), inLane(Lanes.y), inLane(Lanes.z)};
}

void SmoothRandom::Shake(Transform& camera, float size, float speed, Vector3& lastTurn) {
    const Vector3 turn = GetVector3(speed) * size;
    camera.SetEulerAngles(camera.EulerAngles() - lastTurn + turn);
    lastTurn = turn;
}

}  // namespace Game::Cameras
