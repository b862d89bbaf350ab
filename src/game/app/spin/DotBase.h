#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/keys/Keys.h"

namespace Game {

/// A red dot that follows the hub's `OnShowDotNotifi` while it is enabled.
class DotBase : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DotBase>& type);

    /// What `Check` answers.
    enum Verdict : int { Leave = 0, ShowDot = 1, HideDot = 2 };

    Engine::Ref<Engine::SceneObject> objDot;

    virtual void OnShowDotNotifi(const std::string& key);
    virtual int Check(const std::string& name) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows while today's free spin is unused.
class DotSpin final : public DotBase {
public:
    std::string Name = DotKeys::spin;

    int Check(const std::string& name) const override;

protected:
    void OnEnable() override;
};

}  // namespace Game
