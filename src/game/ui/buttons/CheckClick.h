#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Makes each click on the button beside it a break for an interstitial.
class CheckClickButton final : public Engine::Component {
protected:
    void OnStart() override;
};

/// The same for any signal that content binds to it.
class CheckClickEventTrigger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CheckClickEventTrigger>& type);

    void OnClick();
};

}  // namespace Game
