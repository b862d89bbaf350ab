/*
 * Keeps a table of parameters for each camera mode and a set of current values that moves from one
 * table to another. `LoadDefault` has to fill the tables before anything steps or reads them.
 * `SetCameraMode` then notes where the values stand, and each `StepBlend` moves them towards the
 * selected mode's table. Getters of numbers and vectors that take just a key read the blended
 * values, while those that take a mode read its table. The setters write to the tables, so a
 * changed number reaches the blended values with the next step.
 */
#include "game/camera/config/Config.h"

#include "engine/base/TypeName.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/debug/DebugGui.h"
#include "game/camera/CameraOrder.h"
#include "game/camera/utilities/CameraMath.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(Config);

void Config::Describe(TypeBuilder<Config>& type) {
    type.Priority(Order::Stores);
    type.Field("WindowPos", &Config::WindowPos);
    type.Field("WindowSize", &Config::WindowSize);
    type.State("ModeIndex", &Config::ModeIndex);
    type.State("currentMode", &Config::currentMode);
    type.Method("SetCameraMode", &Config::SetCameraMode);
    // `GetFloat` is overloaded, and the lambda picks the form that reads the blended value.
    type.Method("GetFloat", [](Config& self, const std::string& key) { return self.GetFloat(key); });
    type.Method("SetFloat", &Config::SetFloat);
    type.Method("SetVector3", &Config::SetVector3);
    type.Method("LoadDefault", &Config::LoadDefault);
}

void Config::OnFrame() {
    StepBlend();
    if (enableLiveGUI) {
        const Rect area{WindowPos.x, WindowPos.y, WindowSize.x, WindowSize.y};
        DebugGui::Window(ClassName(), area, [this] {
            GUIWindow();
            scrolling = DebugGui::WindowScroll();
        });
    }
}

bool Config::SetCameraMode(const std::string& mode) {
    if (mode == currentMode || !Params.Contains(mode)) {
        return false;
    }
    // Sent before anything changes, so a listener that asks for the current mode still gets the
    // old one.
    TransitionStartCallback.Emit(currentMode, mode);
    currentMode = mode;
    transitionTime = 0.0f;
    // A switch in the middle of a blend does not jump: a value that has reached 4 on its way from
    // 2 to 6 starts the new blend at 4.
    oldParams = currParams;
    return true;
}

float Config::GetTransitionTime(const std::string& mode) const {
    // The time counts from the last selection, whichever mode is asked about. The mode needs an
    // entry in `Transitions`; `LoadDefault` and `AddMode` see to that for the modes they put into
    // `Params`.
    return CameraMath::Progress(transitionTime, Transitions.At(mode));
}

void Config::StepBlend() {
    transitionTime += Time::Delta();
    const float progress = GetTransitionTime(currentMode);
    // The two ends of a blend send no signal, so a listener can't count on a last call with
    // progress 1.
    if (progress > 0.0f && progress < 1.0f) {
        TransitCallback.Emit(currentMode, progress);
    }
    const ParamTable& goals = Params.At(currentMode);
    // This goes on after a blend has ended, which is how a later `SetFloat` on the selected mode
    // gets into the current values. Each key here must also be in `oldParams` and in the selected
    // mode's table.
    for (auto& [key, param] : currParams) {
        param.Interpolate(oldParams.At(key), goals.At(key), progress);
    }
}

const Param& Config::Current(std::string_view key) const {
    const Param* param = currParams.Find(key);
    if (!param) {
        throw Error("{} has no parameter \"{}\"", ClassName(), key);
    }
    return *param;
}

const Param* Config::FindParam(std::string_view mode, std::string_view key) const {
    const ParamTable* table = Params.Find(mode);
    return table ? table->Find(key) : nullptr;
}

template <class Kind>
Kind* Config::FindOfKind(std::string_view mode, std::string_view key) const {
    // A missing mode, a missing key and a value of another kind all come out as null, since
    // `get_if` passes a null pointer through. The cast lets the setters share this const lookup;
    // the getters must not write through the result.
    return std::get_if<Kind>(const_cast<Param*>(FindParam(mode, key)));
}

RangeParam Config::RangeOf(std::string_view mode, std::string_view key) const {
    const auto* range = FindOfKind<RangeParam>(mode, key);
    // A stored -1 looks the same as a missing value; `FindParam` tells them apart.
    return range ? *range : RangeParam{-1.0f, -1.0f, -1.0f};
}

Vector3 Config::GetVector3(std::string_view mode, std::string_view key) const {
    const auto* vector = FindOfKind<Vector3>(mode, key);
    return vector ? *vector : Vector3::Zero;
}

Vector2 Config::GetVector2(std::string_view mode, std::string_view key) const {
    const auto* vector = FindOfKind<Vector2>(mode, key);
    return vector ? *vector : Vector2::Zero;
}

Vector3 Config::GetVector3Direct(const std::string& key) const {
    // Skips the blend: right after a switch this is already the new mode's value, while
    // `GetVector3` is still on its way there.
    return std::get<Vector3>(Params.At(currentMode).At(key));
}

bool Config::GetBool(std::string_view mode, std::string_view key) const {
    const bool* flag = FindOfKind<bool>(mode, key);
    return flag && *flag;
}

std::optional<std::string> Config::GetString(std::string_view mode, std::string_view key) const {
    const auto* text = FindOfKind<std::string>(mode, key);
    return text ? std::optional(*text) : std::nullopt;
}

std::optional<std::string> Config::GetSelection(std::string_view mode, std::string_view key) const {
    const auto* selection = FindOfKind<SelectionParam>(mode, key);
    return selection ? std::optional(selection->value[selection->index]) : std::nullopt;
}

void Config::SetBool(std::string_view mode, std::string_view key, bool value) {
    if (bool* flag = FindOfKind<bool>(mode, key)) {
        *flag = value;
    }
}

void Config::SetFloat(std::string_view mode, std::string_view key, float value) {
    if (auto* range = FindOfKind<RangeParam>(mode, key)) {
        // The range's ends stay as they are, and the value is not held to them.
        range->value = value;
    }
}

void Config::SetVector3(std::string_view mode, std::string_view key, Vector3 value) {
    if (auto* vector = FindOfKind<Vector3>(mode, key)) {
        *vector = value;
    }
}

void Config::SetVector2(std::string_view mode, std::string_view key, Vector2 value) {
    if (auto* vector = FindOfKind<Vector2>(mode, key)) {
        *vector = value;
    }
}

void Config::SetString(std::string_view mode, std::string_view key, const std::string& value) {
    if (auto* text = FindOfKind<std::string>(mode, key)) {
        *text = value;
    }
}

void Config::SetSelection(std::string_view mode, std::string_view key, int index) {
    auto* selection = FindOfKind<SelectionParam>(mode, key);
    if (selection && selection->value.HasIndex(index)) {
        selection->index = index;
    }
}

void Config::SetSelection(std::string_view mode, std::string_view key, std::string_view option) {
    if (const auto* selection = FindOfKind<SelectionParam>(mode, key)) {
        // The other overload checks the position found before it takes it.
        SetSelection(mode, key, selection->Find(option));
    }
}

void Config::AddMode(const std::string& name) {
    if (Params.Contains(name)) {
        return;
    }
    // Copied first, because adding an entry moves the others.
    ParamTable table = Params.At(DefaultMode);
    Params[name] = std::move(table);
    // A time may be there before its mode, when a text lists the transitions ahead of the mode's
    // own section; it is kept.
    if (!Transitions.Contains(name)) {
        Transitions[name] = DefaultTransitionTime;
    }
}

void Config::DeleteMode(const std::string& name) {
    if (name == DefaultMode) {
        return;
    }
    Params.Remove(name);
    Transitions.Remove(name);
    ModeIndex = 0;
    modeIndex = 0;
    if (!Params.Contains(currentMode)) {
        // `currentMode` still holds the deleted name here, so the switch is not refused as one to
        // the same mode, and the blend starts from the current values, which outlive the table.
        SetCameraMode(DefaultMode);
    }
}

void Config::LoadDefault() {
    Params = BuiltInTables();
    Transitions.clear();
    for (const auto& [mode, table] : Params) {
        Transitions[mode] = DefaultTransitionTime;
    }
    Deserialize(DefaultConfigPath());
    currentMode = DefaultMode;
    // Copied after the text is read, so its values count from the start. With start and goal
    // alike, the next steps move nothing, whatever `transitionTime` holds.
    currParams = Params.At(DefaultMode);
    oldParams = currParams;
}

void Config::EnsureLoaded() {
    // Empty tables are the sign that nothing is loaded, so a second call leaves changed values
    // alone.
    if (Params.empty()) {
        LoadDefault();
    }
}

std::string Config::ClassName() const {
    // The dynamic type gives the subclass's name, which also names its text files. In a base
    // constructor it would still be `Config`.
    return ShortTypeName(typeid(*this));
}

}  // namespace Game::Cameras
