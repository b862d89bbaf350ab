/*
 * Builds a copy of an object that has only its looks. On creation `CopyLooks` walks down the tree
 * of `Original` and gives each part's mesh renderers and pose to a new object under the replica;
 * other components are left behind.
 */
#include "game/shop/preview/Replica.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Shop {

namespace {

void CopyLooks(const SceneObject& original, SceneObject& copy) {
    for (const Ref<MeshRenderer>& shown : original.FindAll<MeshRenderer>()) {
        copy.Add<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.Mesh = shown->Mesh;
            renderer.Material = shown->Material;
            renderer.Overrides = shown->Overrides;
        });
    }
    for (const Ref<Transform>& child : original.GetTransform().Children()) {
        // A part that is switched off is skipped with all that is below it. `Original` itself is
        // not tested, so it may be off.
        if (child->GetObject().IsSwitchedOn()) {
            SceneObject& part = SceneObject::Create(child->GetObject().Name(), copy.GetTransform());
            // The local pose is enough, as each parent was placed the same way; the replica's root
            // keeps its own pose.
            part.GetTransform().SetLocalPose(child->LocalPose());
            CopyLooks(child->GetObject(), part);
        }
    }
}

}  // namespace

REGISTER_CLASS(Replica);

void Replica::Describe(TypeBuilder<Replica>& type) {
    type.Field("Original", &Replica::Original);
}

void Replica::OnCreate() {
    CopyLooks(*Original, GetObject());
}

}  // namespace Game::Shop
