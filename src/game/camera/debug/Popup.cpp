#include "game/camera/debug/Popup.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/debug/DebugGui.h"

using namespace Engine;

namespace Game::Cameras {

bool Popup::List(const Rect& area, bool& isOpen, int& selected, const std::string& text,
                 const Engine::List<std::string>& entries, const ListCallBack& callBack) {
    constexpr float RowHeight = 20.0f;
    const Vector2 mouse{Input::MousePosition().x, Screen::Size().y - Input::MousePosition().y};
    DebugGui::Box(area, text);
    isOpen = isOpen || (Input::MouseDown(MouseButton::Left) && area.Contains(mouse));
    if (!isOpen) {
        return false;
    }
    for (int index = 0; index < entries.Count(); ++index) {
        const Rect row{area.x, area.Max().y + RowHeight * static_cast<float>(index), area.width, RowHeight};
        if (row.Contains(mouse)) {
            selected = index;
        }
        DebugGui::Box(row);
        DebugGui::Label(row, entries[index], index == selected ? Color::Yellow : Color::White);
    }
    isOpen = !Input::MouseUp(MouseButton::Left);
    if (!isOpen && callBack) {
        callBack();
    }
    return !isOpen;
}

}  // namespace Game::Cameras
