#pragma once

#include <functional>
#include <string>

#include "engine/base/List.h"
#include "engine/math/Geometry.h"

namespace Game::Cameras::Popup {

using ListCallBack = std::function<void()>;

/// An immediate-mode drop-down at `area`, in pixels from the top left. A press on it opens the list below it, and the
/// entry under the mouse becomes `selected`. The release closes it, calls back, and is answered with true.
bool List(const Engine::Rect& area, bool& isOpen, int& selected, const std::string& text,
          const Engine::List<std::string>& entries, const ListCallBack& callBack = {});

}  // namespace Game::Cameras::Popup
