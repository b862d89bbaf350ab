#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Game::GlobalComponent {

struct MarkDetails;
class UIMarkViewBase;

/// One marker of the HUD: its view, and what it follows.
struct MarkContainer {
    static void Describe(Engine::TypeBuilder<MarkContainer>& type);

    MarkContainer() = default;
    MarkContainer(Engine::Ref<UIMarkViewBase> view, Engine::Ref<Engine::Transform> followed, const MarkDetails& preset);

    Engine::Ref<UIMarkViewBase> mark;
    Engine::Ref<Engine::Transform> target;
    float MinDistanceView = 3.0f;  ///< metres within which it hides; 0 for never
    Engine::Vector3 offset;        ///< metres from the target

    Engine::Ref<Engine::Transform> Target() const { return target; }
    void SetTarget(Engine::Ref<Engine::Transform> followed) { target = followed; }
    void SetupMark(const MarkDetails& preset);

    /// Destroys the view.
    void FreeResources();
};

}  // namespace Game::GlobalComponent
