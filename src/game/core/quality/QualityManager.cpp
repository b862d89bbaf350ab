/*
 * Turns a quality level into an engine level, a view distance, a shader detail and traffic limits,
 * and keeps all but the shader detail in the profile store. Each ChangeQuality looks up a row of
 * one table and hands it to SetQuality, which applies and stores the parts in a fixed order and
 * then signals the change. The getters read the store rather than the engine, so they can report a
 * level that the engine has not switched to yet.
 */
#include "game/core/quality/QualityManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/scene/Essentials.h"
#include "game/core/CoreLinks.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/quality/WaitingPanelController.h"

using namespace Engine;

namespace Game {
namespace {

constexpr std::string_view VehicleLimitKey = "MaxCountVehicles";
constexpr std::string_view PedestrianLimitKey = "MaxCountPedestrians";
constexpr int DefaultTrafficLimit = 5;

struct LevelSettings {
    int EngineLevel;
    int FarClip;
    int ShaderDetail;
};

/// In the order of `QualityLvls`.
constexpr std::array<LevelSettings, 4> Levels{{
    {QualityManager::LowQualityLevelIndex, QualityManager::LowQualityClipPlane, 600},
    {QualityManager::MidQualityLevelIndex, QualityManager::MidQualityClipPlane, 700},
    {QualityManager::HighQualityLevelIndex, QualityManager::HighQualityClipPlane, 800},
    {QualityManager::UltraQualityLevelIndex, QualityManager::UltraQualityClipPlane, 900},
}};

// An engine level that is not in the table gets the first row, the lowest quality.
const LevelSettings& SettingsOf(int engineLevel) {
    const auto found = std::ranges::find(Levels, engineLevel, &LevelSettings::EngineLevel);
    return found == Levels.end() ? Levels.front() : *found;
}

void SetCameraFarClip(int distance) {
    // Without a main camera nothing is set here, but callers still store the distance.
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->FarClip = static_cast<float>(distance);
    }
}

void SwitchEngineBehindPanel(int engineLevel, int farClip) {
    // Both numbers are captured by value, so the panel can run the switch after this function has
    // returned.
    const auto switchEngine = [engineLevel, farClip] {
        Quality::SetLevel(engineLevel);
        SetCameraFarClip(farClip);
    };
    if (const Ref<WaitingPanelController> panel = WaitingPanelController::Instance()) {
        panel->StartWaiting(switchEngine);
    } else {
        switchEngine();
    }
}

}  // namespace

void QualityManager::Describe(TypeBuilder<QualityManager>& type) {
    // It starts before the game mode, whose choice of level must have the last word.
    type.Priority(Priority::Managers);
    type.Property("QualityLevel", &QualityLevel);
    type.Property("QualityLvl", &QualityLvl);
    type.Property("FarClipPlane", &FarClipPlane, &SetFarClipPlane);
    type.Property("CountVehicles", &CountVehicles, &SetCountVehicles);
    type.Property("CountPedestrians", &CountPedestrians, &SetCountPedestrians);
    type.State("m_ShaderLod", &m_ShaderLod);
    // The lambda picks the overload that takes a QualityLvls; the other takes an engine level.
    type.Method("ChangeQuality", [](QualityLvls level, bool setNow) { ChangeQuality(level, setNow); });
    type.Method("SetCountVehicles", &SetCountVehicles);
    type.Method("SetCountPedestrians", &SetCountPedestrians);
    type.Method("ChangeCameraCliping", &ChangeCameraCliping);
}
REGISTER_CLASS(QualityManager);

Ref<QualityManager> QualityManager::Instance() {
    if (!instance) {
        throw Error("QualityManager is not initialized");
    }
    return instance;
}

int QualityManager::QualityLevel() {
    return BaseProfile::ResolveValue(EnumName(SystemSettingsList::QualityLevel), LowQualityLevelIndex);
}

QualityLvls QualityManager::QualityLvl() {
    // The table lookup comes first, so an unknown stored level becomes the lowest one before the
    // cast. The subtraction relies on the engine levels being consecutive and in the order of
    // QualityLvls.
    return static_cast<QualityLvls>(SettingsOf(QualityLevel()).EngineLevel - LowQualityLevelIndex);
}

int QualityManager::FarClipPlane() {
    return BaseProfile::ResolveValue(EnumName(SystemSettingsList::FarClipPlane), LowQualityClipPlane);
}

void QualityManager::SetFarClipPlane(int distance) {
    BaseProfile::StoreValue(distance, EnumName(SystemSettingsList::FarClipPlane));
}

int QualityManager::CountVehicles() {
    return BaseProfile::ResolveValue(VehicleLimitKey, DefaultTrafficLimit);
}

int QualityManager::CountPedestrians() {
    return BaseProfile::ResolveValue(PedestrianLimitKey, DefaultTrafficLimit);
}

void QualityManager::ChangeQuality(QualityLvls level, bool setNow) {
    ChangeQuality(static_cast<int>(level) + LowQualityLevelIndex, setNow);
}

void QualityManager::ChangeQuality(int engineLevel, bool setNow) {
    const LevelSettings& settings = SettingsOf(engineLevel);
    // The level is taken from the row, not from the argument, so an unknown level is stored as the
    // lowest one.
    SetQuality(settings.EngineLevel, settings.FarClip, setNow);
}

void QualityManager::SetQuality(int engineLevel, int farClip, bool setNow) {
    // Without setNow the engine level and the camera stay as they are, while the stored values,
    // traffic limits and shader detail change at once.
    if (setNow) {
        SwitchEngineBehindPanel(engineLevel, farClip);
    }
    ChangeTrafficDensity(engineLevel);
    BaseProfile::StoreValue(engineLevel, EnumName(SystemSettingsList::QualityLevel));
    // This reads the level back from the store, so it must follow the line above. Before it, a
    // change from low to high would set a detail of 600 instead of 800.
    ApplyShaderLOD();
    SetFarClipPlane(farClip);
    // The signal comes last, so that listeners who read the store find the new level and distance.
    updateQuality.Emit();
}

void QualityManager::ChangeTrafficDensity(int engineLevel) {
    const bool isLowest = engineLevel == LowQualityLevelIndex;
    // Levels above the lowest store the current limit again, so the limit signals go out at every
    // change of quality.
    SetCountVehicles(isLowest ? MinCountVehicles : CountVehicles());
    SetCountPedestrians(isLowest ? MinCountPedestrians : CountPedestrians());
}

void QualityManager::ApplyShaderLOD() {
    m_ShaderLod = SettingsOf(QualityLevel()).ShaderDetail;
    Quality::SetMaximumShaderDetail(m_ShaderLod);
}

void QualityManager::SetCountVehicles(int count) {
    BaseProfile::StoreValue(Math::Clamp(count, MinCountVehicles, MaxCountVehicles), VehicleLimitKey);
    CoreLinks::Get().VehicleLimitSet.Emit(count);
}

void QualityManager::SetCountPedestrians(int count) {
    BaseProfile::StoreValue(Math::Clamp(count, MinCountPedestrians, MaxCountPedestrians), PedestrianLimitKey);
    CoreLinks::Get().PedestrianLimitSet.Emit(count);
}

void QualityManager::ChangeCameraCliping(float distance) {
    // The fraction is cut off for camera and store alike: 149.9 becomes 149 in both. The quality
    // level stays, and the next SetQuality replaces this distance with its own.
    SetCameraFarClip(Math::TruncateToInt(distance));
    SetFarClipPlane(Math::TruncateToInt(distance));
}

}  // namespace Game
