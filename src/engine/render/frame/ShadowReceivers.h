#pragma once

#include <vector>

#include "engine/render/View.h"

namespace Engine {

/// All that a camera can see of the part of the world that one shadow map shades, as the sun sees it: an outline
/// across the sun's rays, and how far along them it reaches. A box that misses the outline, or that lies farther from
/// the sun than any of it along its rays, throws no shadow that the camera could see in that map.
class ShadowReceivers {
public:
    /// The camera sees what lies in `seen`, a part of its frustum. Nothing lower than `lowestGround` takes a shadow.
    ShadowReceivers(const View& sunView, const View& camera, const Frustum& seen, float lowestGround);

    bool MayBeShadedBy(const Bounds& box) const;

private:
    Quaternion intoSunView;
    std::vector<std::vector<Vector3>> faces;  ///< of the space seen, in the sun's view: x and y across its rays
    std::vector<Vector2> outline;             ///< of all the faces, convex and anticlockwise
    float deepest = -Math::Infinity;          ///< the greatest depth along the sun's rays
    float margin = 0.0f;  ///< for the map's texels, which shaders look up a little off the surface and beside it
};

}  // namespace Engine
