#include "engine/ui/debug/DebugGui.h"
#include "game/camera/config/Config.h"

using namespace Engine;

namespace Game::Cameras {

namespace {

template <class Editable>
void ShowEditor(const std::string& label, Editable& value) {
    DebugGui::Edit(label, value);
}

void ShowEditor(const std::string& label, bool& flag) {
    DebugGui::Toggle(label, flag);
}

void ShowEditor(const std::string& label, RangeParam& range) {
    DebugGui::Slider(label, range.value, range.min, range.max);
}

void ShowEditor(const std::string& label, SelectionParam& selection) {
    DebugGui::Choice(label, selection.index, selection.value);
}

}  // namespace

void Config::GUIWindow() {
    constexpr float LongestTransition = 2.0f;
    List<std::string> choices{"All"};
    for (const auto& [mode, table] : Params) {
        choices.push_back(mode);
    }
    DebugGui::Choice("Show modes", modeIndex, choices);

    for (auto& [mode, table] : Params) {
        if (modeIndex != 0 && choices.IndexOf(mode) != modeIndex) {
            continue;
        }
        DebugGui::Heading(mode);
        for (auto& [key, param] : table) {
            std::visit([&label = key](auto& value) { ShowEditor(label, value); }, param);
        }
    }

    if (Params.Count() > 1) {
        DebugGui::Toggle("Show transitions", showTransitions);
    }
    if (showTransitions) {
        DebugGui::Heading("Transitions");
        for (auto& [mode, seconds] : Transitions) {
            DebugGui::Slider(mode, seconds, 0.0f, LongestTransition);
        }
    }
}

}  // namespace Game::Cameras
