#pragma once

namespace Engine {

/// How a tween's progress follows its time. "In" starts gently, "Out" ends gently; "Back" overshoots.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The progress after a fraction of the time: exactly 0 up to the start and exactly 1 from the end.
float Eased(Ease ease, float time);

}  // namespace Engine
