#include "game/camera/debug/DebugDraw.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraInstance.h"
#include "game/camera/utilities/Debug.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(DebugDraw);

void DebugDraw::Describe(TypeBuilder<DebugDraw>& type) {
    type.State("Enabled", &DebugDraw::Enabled);
    type.Method("Sphere", &DebugDraw::Sphere);
}

Ref<DebugDraw> DebugDraw::Instance() {
    if (!instance) {
        instance = CameraInstance::CreateInstance<DebugDraw>("DebugDraw");
    }
    return instance;
}

void DebugDraw::OnCreate() {
    instance = this;
    debugRoot = SceneObject::Create("Spheres", GetTransform());
}

void DebugDraw::OnFrame() {
    debugRoot->SetActive(Enabled);
    for (DbgObject& record : dbgObjects) {
        if (Debug::IsActive(record.obj) && --record.timer < 0) {
            record.obj->SetActive(false);
        }
    }
}

void DebugDraw::Sphere(Vector3 position, float scale, Color color, int frames) {
    DbgObject& record = Instance()->TakeRecord();
    record.timer = frames;
    record.obj->SetActive(true);
    record.obj->GetTransform().SetPosition(position);
    record.obj->GetTransform().SetLocalScale(Vector3::One * scale);
    record.obj->Find<MeshRenderer>()->Material->Color = color;
}

DebugDraw::DbgObject& DebugDraw::TakeRecord() {
    // Idle spheres come first, then records that have none yet.
    DbgObject& record = *std::ranges::min_element(dbgObjects, {}, [](const DbgObject& other) {
        return std::tuple{Debug::IsActive(other.obj), !other.obj, other.timer};
    });
    if (!record.obj) {
        record.obj = Instantiate(Template::Load("templates/camera/DebugSphere"), debugRoot->GetTransform());
        record.obj->Find<MeshRenderer>()->Material = Material::Create("VertexLit");
    }
    return record;
}

}  // namespace Game::Cameras
