/*
 * Gathers the view frustums of the cameras at the first question in a frame and tests boxes
 * against them. Later questions in that frame reuse the list, so a camera moved in between is not
 * noticed until the next.
 */
#include "engine/render/Sights.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"

namespace Engine {

bool Sights::MaySee(const Bounds& box) {
    if (lookedInFrame != Time::FrameCount()) {
        LookAgain();
    }
    return seesEverything || std::ranges::any_of(seen, [&](const Frustum& sight) { return sight.Overlaps(box); });
}

void Sights::LookAgain() {
    lookedInFrame = Time::FrameCount();
    seen.clear();
    const Ref<Camera> main = Camera::Main();
    seesEverything = !main || main->Orthographic;
    if (seesEverything) {
        return;
    }
    seen.push_back(main->CurrentView().Frustum());
    for (const Camera* camera : SystemOf<Stage>().Cameras) {
        // The main camera is already in, whether or not the stage lists it.
        if (camera != main.Get() && !camera->Orthographic) {
            seen.push_back(camera->CurrentView().Frustum());
        }
    }
}

}  // namespace Engine
