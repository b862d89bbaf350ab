#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/camera/config/Param.h"

namespace Game::Cameras {

using ParamTable = Engine::OrderedMap<std::string, Param>;
using ModeTables = Engine::OrderedMap<std::string, ParamTable>;

/// A camera's tuning: a table of parameters for each named mode ("Default", "Aim"...), and current values that blend
/// to those of the selected one. A subclass gives the built-in tables, and a text named after it is laid over them;
/// docs/game/camera.md describes those. Every table has the keys of "Default".
class Config : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Config>& type);

    static constexpr const char* DefaultMode = "Default";
    static constexpr float DefaultTransitionTime = 0.25f;            ///< seconds
    static constexpr const char* ResourceDirRel = "config/camera/";  ///< in the content folder
    static constexpr const char* ResourceDir = "Prefabs/Managers/GameCamera/Resources/Config";  ///< in the data folder

    ModeTables Params;
    Engine::OrderedMap<std::string, float> Transitions;         ///< seconds of the blend into each mode
    Engine::Signal<const std::string&, float> TransitCallback;  ///< in each step of a blend: the mode and the progress
    Engine::Signal<const std::string&, const std::string&> TransitionStartCallback;  ///< the old mode and the new
    int ModeIndex = 0;  ///< set back to 0 when a mode is deleted
    // Where the tuning window first opens, in pixels from the top left.
    Engine::Vector2 WindowPos{10.0f, 10.0f};
    Engine::Vector2 WindowSize{400.0f, 800.0f};

    /// Blends from the values reached so far. False, with no effect, for the current mode and for an unknown one.
    bool SetCameraMode(const std::string& mode);
    const std::string& GetCurrentMode() const { return currentMode; }
    /// How far, from 0 to 1, a blend into that mode would be by now.
    float GetTransitionTime(const std::string& mode) const;
    /// Runs in every frame. A camera mode calls it once more, so its store's blends take half their time.
    void StepBlend();

    // The current, blended values. A missing key throws.
    float GetFloat(std::string_view key) const { return std::get<RangeParam>(Current(key)).value; }
    Engine::Vector3 GetVector3(std::string_view key) const { return std::get<Engine::Vector3>(Current(key)); }
    Engine::Vector2 GetVector2(std::string_view key) const { return std::get<Engine::Vector2>(Current(key)); }
    bool IsFloat(std::string_view key) const { return currParams.Contains(key); }
    bool IsVector3(std::string_view key) const { return currParams.Contains(key); }

    // A mode's own values. What is missing reads as -1, zero, false or none.
    float GetFloat(std::string_view mode, std::string_view key) const { return RangeOf(mode, key).value; }
    float GetFloatMin(std::string_view mode, std::string_view key) const { return RangeOf(mode, key).min; }
    float GetFloatMax(std::string_view mode, std::string_view key) const { return RangeOf(mode, key).max; }
    Engine::Vector3 GetVector3(std::string_view mode, std::string_view key) const;
    Engine::Vector2 GetVector2(std::string_view mode, std::string_view key) const;
    bool GetBool(std::string_view mode, std::string_view key) const;
    std::optional<std::string> GetString(std::string_view mode, std::string_view key) const;
    std::optional<std::string> GetSelection(std::string_view mode, std::string_view key) const;
    /// Of any kind.
    const Param* FindParam(std::string_view mode, std::string_view key) const;

    // The same of the selected mode.
    float GetFloatMin(std::string_view key) const { return GetFloatMin(currentMode, key); }
    float GetFloatMax(std::string_view key) const { return GetFloatMax(currentMode, key); }
    bool GetBool(std::string_view key) const { return GetBool(currentMode, key); }
    bool IsBool(std::string_view key) const { return FindParam(currentMode, key) != nullptr; }
    std::optional<std::string> GetString(std::string_view key) const { return GetString(currentMode, key); }
    std::optional<std::string> GetSelection(std::string_view key) const { return GetSelection(currentMode, key); }
    /// A missing key throws.
    Engine::Vector3 GetVector3Direct(const std::string& key) const;

    // These change a mode's own value, if it has one of that key and kind.
    void SetBool(std::string_view mode, std::string_view key, bool value);
    void SetFloat(std::string_view mode, std::string_view key, float value);
    void SetVector3(std::string_view mode, std::string_view key, Engine::Vector3 value);
    void SetVector2(std::string_view mode, std::string_view key, Engine::Vector2 value);
    void SetString(std::string_view mode, std::string_view key, const std::string& value);
    void SetSelection(std::string_view mode, std::string_view key, int index);
    void SetSelection(std::string_view mode, std::string_view key, std::string_view option);

    /// As a copy of "Default", unless there is one of that name.
    void AddMode(const std::string& name);
    /// "Default" stays. Deleting the selected mode selects it.
    void DeleteMode(const std::string& name);
    /// Builds the tables anew, reads the text and selects "Default" with no blend.
    void LoadDefault();
    /// `LoadDefault`, unless that has run.
    void EnsureLoaded();
    /// Where a player's own text may lie; empty while there is no data folder.
    std::filesystem::path DefaultConfigPath() const;
    void RefreshResourceAsset();
    /// Lays the file's text over the tables, or the shipped text when the file is missing or empty. Faults are logged
    /// and skipped.
    void Deserialize(const std::filesystem::path& file);
    void Serialize(const std::filesystem::path& file) const;

    /// Shows the tuning window in every frame.
    void EnableLiveGUI(bool isEnabled) { enableLiveGUI = isEnabled; }
    /// The rows of that window.
    void GUIWindow();

protected:
    void OnCreate() override { EnsureLoaded(); }
    void OnFrame() override;

    /// "Default" comes first.
    virtual ModeTables BuiltInTables() const = 0;

private:
    std::string ClassName() const;
    const Param& Current(std::string_view key) const;
    RangeParam RangeOf(std::string_view mode, std::string_view key) const;
    template <class Kind>
    Kind* FindOfKind(std::string_view mode, std::string_view key) const;
    void ReadTransitions(const Engine::OrderedMap<std::string, Engine::AnyValue>& entries);
    void ReadMode(const std::string& mode, const Engine::OrderedMap<std::string, Engine::AnyValue>& entries);
    void ReadParam(const std::string& mode, const std::string& key, const Engine::AnyValue& array);

    std::optional<std::string> ResourceAsset;  ///< the shipped text
    std::string currentMode = DefaultMode;
    float transitionTime = 0.0f;  ///< seconds since the selection
    ParamTable currParams;
    ParamTable oldParams;  ///< where the blend began
    bool enableLiveGUI = false;
    Engine::Vector2 scrolling;  ///< how far the tuning window's rows are scrolled
    int modeIndex = 0;          ///< of the mode that the window shows, counted from 1; 0 for all
    bool showTransitions = false;
};

}  // namespace Game::Cameras
