/*
 * Supplies what applying a profile means for each kind of target: a canvas's scaling, an object's
 * local position or its local scale. `BaseCanvasProfile` picks the nearest profile at the start
 * and passes it to `OnApplyProfile` here. The `CanvasResolution` classes stand apart from that
 * path: they hold a list that can be built from the supported screens and searched.
 */
#include "kit/screen/CanvasProfiles.h"

#include "engine/scene/Essentials.h"
#include "kit/screen/ScreenSizes.h"

using namespace Engine;

namespace Pellum::Framework {

void CanvasProfile::Describe(TypeBuilder<CanvasProfile>& type) {
    type.Field("name", &CanvasProfile::name);
    type.Field("screenSize", &CanvasProfile::screenSize);
    // The choice rests on this number alone, not on `screenSize`. On a 0.5625 screen, a profile
    // with 0.5 is 0.0625 away and beats one left at 0, which is 0.5625 away.
    type.Field("aspectRatio", &CanvasProfile::aspectRatio);
}

void AspectProfile::Describe(TypeBuilder<AspectProfile>& type) {
    // Brings in the base's fields, among them the aspect ratio by which a profile is chosen.
    type.Inherits<CanvasProfile>();
    type.Field("screenMatchMode", &AspectProfile::screenMatchMode);
    type.Field("match", &AspectProfile::match);
}

REGISTER_CLASS(CanvasScalerProfile);

void CanvasScalerProfile::Describe(TypeBuilder<CanvasScalerProfile>& type) {
    type.Field("profiles", &CanvasScalerProfile::profiles);
}

// Needs a `Canvas` on the same object.
void CanvasScalerProfile::OnApplyProfile(const AspectProfile& profile) {
    Canvas& canvas = *Find<Canvas>();
    canvas.Scaling = profile.screenMatchMode;
    canvas.Match = profile.match;
}

void PositionProfile::Describe(TypeBuilder<PositionProfile>& type) {
    type.Inherits<CanvasProfile>();
    type.Field("localPos", &PositionProfile::localPos);
}

REGISTER_CLASS(RectTransformProfile);

void RectTransformProfile::Describe(TypeBuilder<RectTransformProfile>& type) {
    type.Field("profiles", &RectTransformProfile::profiles);
}

// Replaces the position instead of shifting it, so applying a profile again changes nothing.
void RectTransformProfile::OnApplyProfile(const PositionProfile& profile) {
    GetTransform().SetLocalPosition(profile.localPos);
}

void TransformProfile::Describe(TypeBuilder<TransformProfile>& type) {
    type.Inherits<CanvasProfile>();
    type.Field("localScale", &TransformProfile::localScale);
}

REGISTER_CLASS(TransformScaleProfile);

void TransformScaleProfile::Describe(TypeBuilder<TransformScaleProfile>& type) {
    type.Field("profiles", &TransformScaleProfile::profiles);
}

void TransformScaleProfile::OnApplyProfile(const TransformProfile& profile) {
    GetTransform().SetLocalScale(profile.localScale);
}

REGISTER_CLASS(CanvasResolution);
REGISTER_CLASS(CanvasResolutionHorizontal);
REGISTER_CLASS(CanvasResolutionVertical);

void CanvasResolution::OnCreate() {
    canvasScaler = Find<Canvas>();
}

// Clears first, so a repeated call makes no duplicates but drops edits to the list. 1080 x 1920
// gives a ratio of 0.5625; scaling mode and match keep their defaults.
void CanvasResolutionVertical::CreateProfile() {
    profiles.clear();
    for (const Vector2 size : ScreenSizeBase::GetScreenSizeVertical()) {
        profiles.push_back({size, size.x / size.y});
    }
}

// The shortest screen has the greatest width over height: 768 x 1024, at 0.75, among the supported
// ones. The pointer leads into `profiles` and is valid only until that list changes.
const CanvasProfileBase* CanvasResolutionVertical::Short() const {
    const auto widest = std::ranges::max_element(profiles, {}, &CanvasProfileBase::aspectRatio);
    return widest == profiles.end() ? nullptr : &*widest;
}

}  // namespace Pellum::Framework
