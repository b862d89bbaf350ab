#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Draws this object shifted by as much as its target is shifted between two physics steps. A camera that follows a
/// body needs it, or the body would tremble in the picture.
class ShownWithTarget final : public Component {
public:
    static void Describe(TypeBuilder<ShownWithTarget>& type);

    Ref<Transform> Target;  ///< a body or anything below one; none shifts nothing

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
