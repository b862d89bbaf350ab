#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// The quality levels as the settings show them. Each stands for the engine's level six above it.
enum class QualityLvls { Low, Mid, High, Ultra };

/// The quality level, the far clipping distance and the traffic limits. The operations are static, since the menu and
/// the benchmark use them too; the component, in the game scene, applies the stored settings when it starts.
class QualityManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QualityManager>& type);

    static constexpr int LowQualityLevelIndex = 6;
    static constexpr int MidQualityLevelIndex = 7;
    static constexpr int HighQualityLevelIndex = 8;
    static constexpr int UltraQualityLevelIndex = 9;

    // Metres.
    static constexpr int LowQualityClipPlane = 180;
    static constexpr int MidQualityClipPlane = 250;
    static constexpr int HighQualityClipPlane = 450;
    static constexpr int UltraQualityClipPlane = 650;
    static constexpr int MinFarClipPlane = 180;
    static constexpr int MaxFarClipPlane = 650;

    static constexpr int MinCountVehicles = 3;
    static constexpr int MaxCountVehicles = 10;
    static constexpr int MinCountPedestrians = 3;
    static constexpr int MaxCountPedestrians = 10;

    /// Throws when there is none.
    static Engine::Ref<QualityManager> Instance();

    /// After every change of the level.
    static inline Engine::Signal<> updateQuality;

    // The stored settings; each call reads the store.
    static int QualityLevel();  ///< the engine's level; at first 6
    static QualityLvls QualityLvl();
    static int FarClipPlane();  ///< at first 180
    static void SetFarClipPlane(int distance);
    static int CountVehicles();  ///< at first 5
    static int CountPedestrians();

    /// Stores a level with its far clipping distance. With `setNow` the engine follows, behind the waiting panel;
    /// otherwise at the next start of the game scene. A level that does not exist means the lowest.
    static void ChangeQuality(QualityLvls level, bool setNow);
    static void ChangeQuality(int engineLevel, bool setNow);
    static void SetQuality(int engineLevel, int farClip, bool setNow);

    /// The lowest level allows only the least traffic; the others apply the stored limits again.
    static void ChangeTrafficDensity(int engineLevel);
    static void ApplyShaderLOD();

    /// The store gets the count within its limits, and the traffic gets it as it is.
    static void SetCountVehicles(int count);
    static void SetCountPedestrians(int count);

    /// Sets the main camera's far clipping distance and stores it, in whole metres.
    static void ChangeCameraCliping(float distance);

    /// Fog is on at every level, so this does nothing.
    static void ChangeFog(bool) {}

protected:
    void OnCreate() override { instance = this; }
    void OnStart() override { SetQuality(QualityLevel(), FarClipPlane(), true); }

private:
    static inline Engine::Ref<QualityManager> instance;
    static inline int m_ShaderLod = 900;
};

}  // namespace Game
