/*
 * Fades objects that are reported as being in the way, and gives them back their own look
 * afterwards. `UpdateObject` enters an object in `objects`, saving each renderer's colour before
 * the first change, or refreshes the entry it has. `OnFrame` then moves each entry's alpha towards
 * the reported one for as long as reports keep coming; once they stop for longer than the grace,
 * it eases back, restores the saved look and drops the entry. The saved look lives only in the
 * entry, so an entry has to be restored before it is removed.
 */
#include "game/camera/collision/TransparencyManager.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraInstance.h"
#include "game/core/CoreLinks.h"

using namespace Engine;

namespace Game::Cameras {

namespace {

const std::string ColorName(Material::ColorName);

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

List<Ref<Renderer>> TransparencyManager::RenderersOf(const SceneObject& object) {
    List<Ref<Renderer>> own = object.FindAll<Renderer>();
    // Renderers below the object count only when it has none itself, so fading a drawn object
    // leaves its drawn children alone.
    return own.empty() ? object.FindAllInChildren<Renderer>() : own;
}

SceneObject& TransparencyManager::FadedObjectOf(const Collider& collider) {
    SceneObject& own = collider.GetObject();
    const Ref<RigidBody> body = collider.Body();
    // A hull that draws nothing, on itself or below, stands for its body, whose object carries the
    // mesh. Without a body it stays its own object, and its entry has nothing to fade.
    return body && RenderersOf(own).empty() ? body->GetObject() : own;
}

float TransparencyManager::GetAlpha(const SceneObject& object) {
    const List<Ref<Renderer>> renderers = RenderersOf(object);
    return renderers.empty() ? 1.0f : renderers.front()->ShownColor().a;
}

void TransparencyManager::SetAlpha(const SceneObject& object, float alpha) {
    for (const Ref<Renderer>& renderer : RenderersOf(object)) {
        // This makes no entry in `objects`, so the call alone saves no look to return to.
        renderer->Overrides.SetColor(ColorName, renderer->ShownColor().WithAlpha(alpha));
    }
}

bool TransparencyManager::IsSpeakingToTheHero(const SceneObject& object) {
    const Ref<Transform> speaker = CoreLinks::DialogSpeaker();
    return speaker && object.GetTransform().IsInside(speaker);
}

void TransparencyManager::ShowSpeakerWhole() {
    objects.RemoveIf([](const TransObject& tracked) {
        if (!tracked.object || !IsSpeakingToTheHero(*tracked.object)) {
            return false;
        }
        // The restore has to come before the answer true, which discards the entry and the saved
        // colours with it.
        tracked.Restore();
        return true;
    });
}

void TransparencyManager::UpdateObject(SceneObject& object, float alpha) {
    // Whoever speaks to the hero in a talk is seen whole for all of it, wherever the shot puts him; the talk stops the
    // game, whose clock would never bring him back from a fade that began as he walked up.
    if (IsSpeakingToTheHero(object)) {
        ShowSpeakerWhole();
        return;
    }
    if (TransObject* known = objects.FindIf([&](const TransObject& tracked) { return tracked.object == &object; })) {
        // Several looks may find it between two fading steps, the physics step's among them, each with its own reason
        // to fade it: the faintest of them holds.
        known->fadeTo = known->reportedSinceFade ? std::min(known->fadeTo, alpha) : alpha;
        known->reportedSinceFade = true;
        known->fadeIn = true;
        known->fadeoutTimer = 0.0f;
        Follow(*known, RenderersOf(object));
        return;
    }
    // An object without renderers is entered too: it stays while it is reported, and `Follow`
    // takes up renderers that appear on it later.
    TransObject added{object, {}, 1.0f, true, alpha, true};
    for (const Ref<Renderer>& renderer : RenderersOf(object)) {
        added.renderers.push_back(UnfadedLookOf(renderer));
    }
    if (!added.renderers.empty()) {
        added.originalAlpha = added.renderers.front().ownAlpha;
    }
    objects.push_back(std::move(added));
}

TransparencyManager::FadedRenderer TransparencyManager::UnfadedLookOf(const Ref<Renderer>& renderer) const {
    // A renderer can belong to two entries, as when a parent and its child are both reported. Its
    // shown colour may be faded by then, so the look saved first is copied; reading it afresh
    // would make the faded alpha the one to return to.
    for (const TransObject& tracked : objects) {
        if (const FadedRenderer* known =
                tracked.renderers.FindIf([&](const FadedRenderer& faded) { return faded.renderer == renderer; })) {
            return *known;
        }
    }
    return FadedRenderer::Of(renderer);
}

void TransparencyManager::Follow(TransObject& tracked, const List<Ref<Renderer>>& drawing) const {
    tracked.renderers.RemoveIf([&](const FadedRenderer& faded) {
        if (drawing.Contains(faded.renderer)) {
            return false;
        }
        // A renderer that the object no longer draws with gets its look back now, since nothing
        // would restore it once it has left the entry.
        faded.Restore();
        return true;
    });
    const float alpha = tracked.CurrentAlpha();
    for (const Ref<Renderer>& renderer : drawing) {
        if (!tracked.renderers.FindIf([&](const FadedRenderer& faded) { return faded.renderer == renderer; })) {
            // The look is saved before the alpha is set. The newcomer starts at the alpha that the
            // others have reached, so it does not stand out solid among them.
            tracked.renderers.push_back(UnfadedLookOf(renderer));
            tracked.renderers.back().SetAlpha(alpha);
        }
    }
}

void TransparencyManager::FadeAtOnce() {
    ShowSpeakerWhole();
    for (TransObject& tracked : objects) {
        if (tracked.IsInTheWay()) {
            tracked.SetAlpha(tracked.fadeTo);
            // The alpha is at its goal, and speed left over from the smoothing would carry it past
            // on the next step.
            tracked.fadeVelocity = 0.0f;
        }
    }
}

void TransparencyManager::OnFrame() {
    ShowSpeakerWhole();
    for (int index = 0; index < objects.Count(); ++index) {
        TransObject& tracked = objects[index];
        tracked.fadeoutTimer += Time::Delta();
        // A frame longer than the grace would end it before the report that follows the frame's update came: what is
        // reported every frame stays faded however slowly the frames come.
        if (tracked.fadeoutTimer > std::max(fadeoutTimerMax, Time::Delta())) {
            tracked.fadeIn = false;
        }
        const bool goes = !Fade(tracked);
        tracked.reportedSinceFade = false;
        if (goes) {
            // Removal moves the later entries down by one, so the pass ends here and they take
            // their step in the next frame.
            objects.RemoveAt(index);
            return;
        }
    }
}

bool TransparencyManager::Fade(TransObject& tracked) {
    constexpr float Tolerance = 1e-4f;
    if (!tracked.object || tracked.renderers.empty()) {
        // A living object with nothing to draw is kept while it is reported. If the object is
        // gone, this is false at once, and whichever of its renderers still exist are restored.
        if (tracked.IsInTheWay()) {
            return true;
        }
        tracked.Restore();
        return false;
    }
    const float alpha = tracked.CurrentAlpha();
    if (tracked.IsInTheWay()) {
        tracked.SetAlpha(
            Math::SmoothDamp(alpha, tracked.fadeTo, tracked.fadeVelocity, TransparencyFadeIn, Time::Delta()));
        return true;
    }
    const float back =
        Math::SmoothDamp(alpha, tracked.originalAlpha, tracked.fadeVelocity, TransparencyFadeOut, Time::Delta());
    // Smoothing only creeps up on its goal, so a small gap counts as arrival: with an original
    // alpha of 1, a value of 0.99995 ends the fade. The restore then puts back each renderer's own
    // colour, where one common alpha was written before.
    if (std::abs(back - tracked.originalAlpha) > Tolerance) {
        tracked.SetAlpha(back);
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

float TransparencyManager::TransObject::CurrentAlpha() const {
    // The first renderer that still exists speaks for all, as they are given the same alpha; with
    // none left, the original alpha stands in.
    const FadedRenderer* shown = renderers.FindIf([](const FadedRenderer& faded) { return bool(faded.renderer); });
    return shown ? shown->renderer->ShownColor().a : originalAlpha;
}

void TransparencyManager::TransObject::SetAlpha(float alpha) const {
    for (const FadedRenderer& faded : renderers) {
        faded.SetAlpha(alpha);
    }
}

void TransparencyManager::TransObject::Restore() const {
    for (const FadedRenderer& faded : renderers) {
        faded.Restore();
    }
}

TransparencyManager::FadedRenderer TransparencyManager::FadedRenderer::Of(const Ref<Renderer>& renderer) {
    const Color* own = renderer->Overrides.Colors.Find(ColorName);
    // White is only a filler: when the flag is false, `Restore` removes the override and never
    // reads this colour.
    return {renderer, own != nullptr, own ? *own : Color::White, renderer->ShownColor().a};
}

void TransparencyManager::FadedRenderer::SetAlpha(float alpha) const {
    if (renderer) {
        renderer->Overrides.SetColor(ColorName, renderer->ShownColor().WithAlpha(alpha));
    }
}

void TransparencyManager::FadedRenderer::Restore() const {
    if (!renderer) {
        return;
    }
    // Without a colour of its own the renderer shares a draw call with its likes again.
    if (hadOwnColor) {
        renderer->Overrides.SetColor(ColorName, ownColor);
    } else {
        renderer->Overrides.Colors.Remove(ColorName);
    }
}

}  // namespace Game::Cameras
