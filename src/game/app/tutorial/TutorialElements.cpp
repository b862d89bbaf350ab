/*
 * Implements the elements of the tutorial overlay, each of which takes an optional record and
 * switches its bg on or off by it. The hole is the only one that moves by itself: it starts wide
 * open and a tween closes it onto its place. The tap area also keeps its record, because the
 * callback in it is needed later, when the player taps.
 */
#include "game/app/tutorial/TutorialElements.h"

#include "engine/render/Material.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

using namespace Engine;

namespace Game {

Vector2 HoleMaskData::Position() const {
    // The object is asked for its place at the time of the call. The mask sets its position once
    // from this and does not follow the object afterwards.
    return point ? point->Position().XY() : position;
}

REGISTER_CLASS(HoleMask);

void HoleMask::Describe(TypeBuilder<HoleMask>& type) {
    type.Field("bg", &HoleMask::bg);
    type.Field("imgHoleMask", &HoleMask::imgHoleMask);
    type.Field("material_Circle", &HoleMask::material_Circle);
    type.Field("material_Retangle", &HoleMask::material_Retangle);
}

void HoleMask::SetData(const std::optional<HoleMaskData>& data) {
    if (!data) {
        bg->SetActive(false);
        return;
    }
    // Starts every hole from wide open, with bg on and no older tween running. For a scale of 2
    // the hole then shrinks from 50 to 2 over the given duration, in unscaled time.
    Hide();
    Transform& hole = imgHoleMask->GetTransform();
    hole.SetPosition({data->Position().x, data->Position().y, hole.Position().z});
    tween = Tween::Scale(hole, {data->scale.x, data->scale.y, 0.0f}, data->duration).Unscaled();
    imgHoleMask->Material = data->holeMaskType == HoleMaskType::Retangle ? material_Retangle : material_Circle;
}

// The dimming object stays active here; only SetData without a record switches it off. The tween
// is killed first, or it would go on changing the scale that is set below.
void HoleMask::Hide() {
    constexpr float WideOpen = 50.0f;
    tween.Kill();
    bg->SetActive(true);
    imgHoleMask->GetTransform().SetLocalScale(Vector3::One * WideOpen);
}

REGISTER_CLASS(HandTut);

void HandTut::Describe(TypeBuilder<HandTut>& type) {
    type.Field("bg", &HandTut::bg);
}

void HandTut::SetData(Ref<Transform> parent, std::optional<HandTutData> data) {
    const bool isShown = data && data->showHand;
    bg->SetActive(isShown);
    // The parent is used only for a visible hand, so null will do when hiding. The pose is reset
    // after the change of parent because it is relative to the new one.
    if (isShown) {
        GetTransform().SetParent(parent);
        GetTransform().SetLocalPose({});
    }
}

void HandTut::Hide() {
    bg->SetActive(false);
}

REGISTER_CLASS(TutorialContent);

void TutorialContent::Describe(TypeBuilder<TutorialContent>& type) {
    type.Field("txtContent", &TutorialContent::txtContent);
    type.Field("bg", &TutorialContent::bg);
}

void TutorialContent::SetData(const std::optional<TutorialContentData>& data) {
    bg->SetActive(data.has_value());
    if (data) {
        txtContent->SetText(data->content);
        bg->GetTransform().SetPosition({data->position.x, data->position.y, 0.0f});
    }
}

REGISTER_CLASS(TapContinue);

void TapContinue::Describe(TypeBuilder<TapContinue>& type) {
    type.Field("bg", &TapContinue::bg);
    type.Field("objTapText", &TapContinue::objTapText);
    type.Method("ButtonTapToStart", &TapContinue::ButtonTapToStart);
}

void TapContinue::SetData(const std::optional<TapContinueData>& data) {
    // Stored even when empty, so that hiding the element also drops the old callback.
    tapContinueData = data;
    bg->SetActive(data.has_value());
    if (data) {
        objTapText->GetTransform().SetPosition({data->position.x, data->position.y, 0.0f});
    }
}

void TapContinue::ButtonTapToStart() {
    // Works on a copy of the callback, which may therefore show or dismiss the overlay and so
    // replace the stored record while it runs.
    if (const auto callback = tapContinueData.value_or(TapContinueData{}).callback) {
        callback();
    }
}

}  // namespace Game
