#include "game/camera/collision/TransparencyManager.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraInstance.h"

using namespace Engine;

namespace Game::Cameras {

namespace {

Ref<Material> FadedMaterialOf(const SceneObject& object) {
    const Ref<MeshRenderer> renderer = object.Find<MeshRenderer>();
    return renderer ? renderer->Material : nullptr;
}

}  // namespace

REGISTER_CLASS(TransparencyManager);

void TransparencyManager::Describe(TypeBuilder<TransparencyManager>& type) {
    type.Field("TransparencyMax", &TransparencyManager::TransparencyMax);
    type.Field("TransparencyFadeOut", &TransparencyManager::TransparencyFadeOut);
    type.Field("TransparencyFadeIn", &TransparencyManager::TransparencyFadeIn);
    type.Property("TrackedCount", [](const TransparencyManager& self) { return self.objects.Count(); });
}

Ref<TransparencyManager> TransparencyManager::Instance() {
    if (!instance) {
        instance = CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
    }
    return instance;
}

float TransparencyManager::GetAlpha(const SceneObject& object) {
    const Ref<Material> material = FadedMaterialOf(object);
    return material ? material->Color.a : 1.0f;
}

void TransparencyManager::SetAlpha(const SceneObject& object, float alpha) {
    if (const Ref<Material> material = FadedMaterialOf(object)) {
        material->Color.a = alpha;
    }
}

void TransparencyManager::UpdateObject(SceneObject& object) {
    if (TransObject* known = objects.FindIf([&](const TransObject& tracked) { return tracked.object == &object; })) {
        known->fadeIn = true;
        known->fadeoutTimer = 0.0f;
        return;
    }
    // A material that is faded already does not show its own alpha.
    const Ref<Material> material = FadedMaterialOf(object);
    const TransObject* alike = objects.FindIf([&](const TransObject& tracked) { return tracked.material == material; });
    objects.push_back({object, material, alike ? alike->originalAlpha : GetAlpha(object), true});
}

void TransparencyManager::FadeAtOnce() {
    for (const TransObject& tracked : objects) {
        if (tracked.IsInTheWay() && tracked.material) {
            tracked.material->Color.a = TransparencyMax;
        }
    }
    fadeVelocity = 0.0f;
}

void TransparencyManager::OnFrame() {
    for (int index = 0; index < objects.Count(); ++index) {
        TransObject& tracked = objects[index];
        tracked.fadeoutTimer += Time::Delta();
        if (tracked.fadeoutTimer > fadeoutTimerMax) {
            tracked.fadeIn = false;
        }
        if (!Fade(tracked)) {
            objects.RemoveAt(index);
            return;
        }
    }
}

bool TransparencyManager::Fade(const TransObject& tracked) {
    constexpr float Tolerance = 1e-4f;
    if (!tracked.material) {
        return tracked.IsInTheWay();
    }
    float& alpha = tracked.material->Color.a;
    if (tracked.IsInTheWay()) {
        alpha = Math::SmoothDamp(alpha, TransparencyMax, fadeVelocity, TransparencyFadeIn, Time::Delta());
        return true;
    }
    // Fading back would fight whatever still hides the target with the same material; that one restores it later.
    if (objects.FindIf(
            [&](const TransObject& other) { return other.material == tracked.material && other.IsInTheWay(); })) {
        return false;
    }
    alpha = Math::SmoothDamp(alpha, tracked.originalAlpha, fadeVelocity, TransparencyFadeOut, Time::Delta());
    if (tracked.object && std::abs(alpha - tracked.originalAlpha) > Tolerance) {
        return true;
    }
    tracked.Restore();
    return false;
}

void TransparencyManager::RestoreAll() {
    for (const TransObject& tracked : objects) {
        tracked.Restore();
    }
    objects.clear();
}

bool TransparencyManager::TransObject::IsInTheWay() const {
    return object && fadeIn;
}

void TransparencyManager::TransObject::Restore() const {
    if (material) {
        material->Color.a = originalAlpha;
    }
}

}  // namespace Game::Cameras
