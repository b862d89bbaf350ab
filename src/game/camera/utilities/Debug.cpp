#include "game/camera/utilities/Debug.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace Game::Cameras::Debug {

void SetVisible(SceneObject& object, bool isVisible, Inactive inactives) {
    for (const Ref<Renderer>& renderer : object.FindAllInChildren<Renderer>(inactives)) {
        if (renderer.Is<MeshRenderer>() || renderer.Is<SkinnedMeshRenderer>()) {
            renderer->SetEnabled(isVisible);
        }
    }
}

}  // namespace Game::Cameras::Debug
