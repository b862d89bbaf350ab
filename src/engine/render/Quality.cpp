/*
 * Keeps the current quality level and shader detail for the whole program, and looks the drawing
 * settings up in a fixed table with one row a level.
 */
#include "engine/render/Quality.h"

#include <algorithm>
#include <array>

namespace Engine::Quality {

namespace {

constexpr int HighLevel = 8;
constexpr int FullShaderDetail = 900;
constexpr int SoftShadowDetail = 700;

constexpr std::array<QualitySettings, HighestLevel - LowestLevel + 1> Levels{{
    // near map, range, far map, range, taps, detail, smooth edges
    {512, 18.0f, 1024, 150.0f, 1, 0.6f, false},
    {1024, 24.0f, 1536, 190.0f, 1, 0.8f, true},
    {1024, 26.0f, 2048, 230.0f, 2, 1.0f, true},
    {2048, 42.0f, 4096, 340.0f, 4, 1.4f, true},
}};

int currentLevel = HighLevel;
int shaderDetail = FullShaderDetail;

}  // namespace

int Level() {
    return currentLevel;
}

void SetLevel(int level) {
    currentLevel = std::clamp(level, LowestLevel, HighestLevel);
}

const QualitySettings& Settings() {
    // `SetLevel` clamps, so the index stays inside the table: level 8 takes row 2.
    return Levels[currentLevel - LowestLevel];
}

int MaximumShaderDetail() {
    return shaderDetail;
}

void SetMaximumShaderDetail(int detail) {
    shaderDetail = detail;
}

int ShadowTaps() {
    // At detail 600 even the ultra level drops from 4 look-ups to 1.
    return shaderDetail < SoftShadowDetail ? 1 : Settings().ShadowTaps;
}

}  // namespace Engine::Quality
