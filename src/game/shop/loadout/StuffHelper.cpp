/*
 * Ties slots and bones to the fields of a model's helper through constant tables of names and
 * member pointers. The tables drive the registration of the fields, the lookup by slot, and the
 * search that fills in references once content has loaded. That search touches only empty fields,
 * so whatever content has set takes precedence. To serve another slot or bone, a field needs an
 * entry in the matching table.
 */
#include "game/shop/loadout/StuffHelper.h"

#include "engine/animation/Humanoid.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Essentials.h"
#include "game/shop/items/GameItemSkin.h"

using namespace Engine;

namespace Game::Items {

namespace {

/// The field that serves one slot.
template <class Member>
struct SlotField {
    SkinSlot Slot;
    // The name under which the field is registered. For a placeholder it is also the name of the
    // object that OnContentLoaded looks for, so the two cannot be changed apart.
    const char* Name;
    // A pointer to a member rather than to an object, so that one constant table serves all
    // instances; it is applied to a particular one with .* or ->*.
    Member Field;
};

// ExternalForearms has no renderer field and so no entry here; GetRenderer gives null for it, as
// it does for the accessory slots.
constexpr SlotField<SlotRenderer::Renderer SlotRenderer::*> RendererFields[] = {
    {SkinSlot::Head, "HeadRenderer", &SlotRenderer::HeadRenderer},
    {SkinSlot::Face, "FaceRenderer", &SlotRenderer::FaceRenderer},
    {SkinSlot::Body, "BodyRenderer", &SlotRenderer::BodyRenderer},
    {SkinSlot::Arms, "ArmsRenderer", &SlotRenderer::ArmsRenderer},
    {SkinSlot::Forearms, "ForearmsRenderer", &SlotRenderer::ForearmsRenderer},
    {SkinSlot::Hands, "HandsRenderer", &SlotRenderer::HandsRenderer},
    {SkinSlot::Thighs, "ThighsRenderer", &SlotRenderer::ThighsRenderer},
    {SkinSlot::Shins, "ShinsRenderer", &SlotRenderer::ShinsRenderer},
    {SkinSlot::Foots, "FootsRenderer", &SlotRenderer::FootsRenderer},
    {SkinSlot::ExternalBody, "ExternalBodyRenderer", &SlotRenderer::ExternalBodyRenderer},
    {SkinSlot::ExternalFoots, "ExternalFootsRenderer", &SlotRenderer::ExternalFootsRenderer},
};

struct BoneField {
    HumanBone Bone;
    // Only the name of the registered field. The object in the model is sought by the name that
    // Humanoid gives to the bone.
    const char* Name;
    Ref<Transform> StuffHelper::*Field;
};

constexpr BoneField BoneFields[] = {
    {HumanBone::LeftUpperArm, "LeftUpperArmBone", &StuffHelper::LeftUpperArmBone},
    {HumanBone::RightUpperArm, "RightUpperArmBone", &StuffHelper::RightUpperArmBone},
    {HumanBone::LeftForearm, "LeftForearmBone", &StuffHelper::LeftForearmBone},
    {HumanBone::RightForearm, "RightForearmBone", &StuffHelper::RightForearmBone},
    {HumanBone::Spine, "SpineBone", &StuffHelper::SpineBone},
    {HumanBone::Chest, "ChestBone", &StuffHelper::ChestBone},
};

// Covers the accessory slots, from Hat on. Slots of the body are absent, which is why
// GetPlaceholder returns null for them.
constexpr SlotField<StuffHelper::Placeholder StuffHelper::*> PlaceholderFields[] = {
    {SkinSlot::Hat, "HatPlaceholder", &StuffHelper::HatPlaceholder},
    {SkinSlot::Glass, "GlassPlaceholder", &StuffHelper::GlassPlaceholder},
    {SkinSlot::Mask, "MaskPlaceholder", &StuffHelper::MaskPlaceholder},
    {SkinSlot::LeftBracelet, "LeftBraceletPlaceholder", &StuffHelper::LeftBraceletPlaceholder},
    {SkinSlot::RightBracelet, "RightBraceletPlaceholder", &StuffHelper::RightBraceletPlaceholder},
    {SkinSlot::LeftHuckle, "LeftHucklePlaceholder", &StuffHelper::LeftHucklePlaceholder},
    {SkinSlot::RightHuckle, "RightHucklePlaceholder", &StuffHelper::RightHucklePlaceholder},
    {SkinSlot::LeftPalm, "LeftPalmPlaceholder", &StuffHelper::LeftPalmPlaceholder},
    {SkinSlot::RightPalm, "RightPalmPlaceholder", &StuffHelper::RightPalmPlaceholder},
    {SkinSlot::LeftToe, "LeftToePlaceholder", &StuffHelper::LeftToePlaceholder},
    {SkinSlot::RightToe, "RightToePlaceholder", &StuffHelper::RightToePlaceholder},
};

}  // namespace

void SlotRenderer::Describe(TypeBuilder<SlotRenderer>& type) {
    for (const auto& entry : RendererFields) {
        type.Field(entry.Name, entry.Field);
    }
}

SlotRenderer::Renderer SlotRenderer::GetRenderer(SkinSlot slot) const {
    for (const auto& entry : RendererFields) {
        if (entry.Slot == slot) {
            return this->*entry.Field;
        }
    }
    return nullptr;
}

REGISTER_CLASS(StuffHelper);

void StuffHelper::Describe(TypeBuilder<StuffHelper>& type) {
    for (const auto& entry : PlaceholderFields) {
        type.Field(entry.Name, entry.Field);
    }
    type.Field("SlotRenderers", &StuffHelper::SlotRenderers);
    type.Field("DefaultClotheses", &StuffHelper::DefaultClotheses);
    for (const BoneField& entry : BoneFields) {
        type.Field(entry.Name, entry.Field);
    }
}

void StuffHelper::OnContentLoaded() {
    for (const auto& entry : PlaceholderFields) {
        // The reference is bound to the field itself, so the assignment below fills the field and
        // not a copy.
        if (Placeholder& placeholder = this->*entry.Field; !placeholder) {
            placeholder = GetTransform().FindDescendant(entry.Name);
        }
    }
    for (const BoneField& entry : BoneFields) {
        if (Ref<Transform>& bone = this->*entry.Field; !bone) {
            bone = GetTransform().FindDescendant(Humanoid::NameOf(entry.Bone));
        }
    }
    // Inactive objects are searched too, so that a part which is switched off when content loads
    // still gets its renderer.
    for (const Ref<SkinnedMeshRenderer>& candidate : FindAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        for (const auto& entry : RendererFields) {
            SlotRenderer::Renderer& renderer = SlotRenderers.*entry.Field;
            // An object named "Head" fills HeadRenderer. The first match wins, because the field
            // is no longer empty when a later candidate of the same name comes up.
            if (!renderer && candidate->GetObject().Name() == EnumName(entry.Slot)) {
                renderer = candidate;
            }
        }
    }
}

StuffHelper::Placeholder StuffHelper::GetPlaceholder(SkinSlot slot) const {
    for (const auto& entry : PlaceholderFields) {
        if (entry.Slot == slot) {
            return this->*entry.Field;
        }
    }
    return nullptr;
}

REGISTER_CLASS(PreviewStuffHelper);

void PreviewStuffHelper::Describe(TypeBuilder<PreviewStuffHelper>& type) {
    // Brings in the placeholders, renderers and bones of the base, so that only the added field
    // has to be listed here.
    type.Inherits<StuffHelper>();
    type.Field("PreviewWeaponPlaceholder", &PreviewStuffHelper::PreviewWeaponPlaceholder);
}

}  // namespace Game::Items
