#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Engine::Phone {

/// One of the phone's own screens, over the game. It survives scene changes, and holds the world while it is up.
class Cover {
public:
    /// Shows a template of content/ui/phone/.
    void Raise(const std::string& layout);
    void Lower();
    bool IsUp() const { return static_cast<bool>(screen); }

    SceneObject& Part(std::string_view name) const;
    void SetText(std::string_view name, std::string text) const;
    void OnClick(std::string_view name, const Object* owner, std::function<void()> action) const;

private:
    Ref<SceneObject> screen;
};

}  // namespace Engine::Phone
