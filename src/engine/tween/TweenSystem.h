#pragma once

#include <memory>

#include "engine/base/List.h"
#include "engine/scene/System.h"
#include "engine/tween/RunningTween.h"

namespace Engine {

/// Advances the tweens, in the order in which they were started.
class TweenSystem final : public System {
public:
    TweenSystem() : System("tweens", {Phase::Tweens}) {}

    List<std::unique_ptr<RunningTween>> Running;

    void Run(Phase phase) override;
};

}  // namespace Engine
