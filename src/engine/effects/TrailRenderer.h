#pragma once

#include <optional>

#include "engine/effects/RibbonRenderer.h"

namespace Engine {

/// A ribbon along the way that its object has come. It starts at the object, and is cleared when disabled.
class TrailRenderer final : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    float Lifetime = 0.5f;  ///< seconds of the way that it shows
    float Spacing = 0.1f;   ///< least metres between its points

    /// Forgets the way so far, as after a teleport.
    void Clear();

protected:
    void OnAfterFrame() override;
    void OnDisable() override;
    List<PathPoint> Path() const override;

private:
    struct Mark {
        Vector3 Position;
        float Age = 0.0f;
    };

    List<Mark> marks;  ///< oldest first
    std::optional<Vector3> lastPosition;
};

}  // namespace Engine
