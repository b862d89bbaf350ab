#pragma once

#include "engine/scene/Component.h"
#include "game/shop/items/SkinSlot.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Game::Items {

class GameItemClothes;

/// A model's renderer for each slot of the body.
struct SlotRenderer {
    static void Describe(Engine::TypeBuilder<SlotRenderer>& type);

    using Renderer = Engine::Ref<Engine::SkinnedMeshRenderer>;

    Renderer HeadRenderer;
    Renderer FaceRenderer;
    Renderer BodyRenderer;
    Renderer ArmsRenderer;
    Renderer ForearmsRenderer;
    Renderer HandsRenderer;
    Renderer ThighsRenderer;
    Renderer ShinsRenderer;
    Renderer FootsRenderer;
    Renderer ExternalBodyRenderer;
    Renderer ExternalFootsRenderer;

    /// None for a slot without one.
    Renderer GetRenderer(SkinSlot slot) const;
};

/// Where clothes and accessories go on one model of the hero: his own, his ragdoll or a dummy.
/// A placeholder or renderer that content leaves out is looked for below this object, by the name that the hero's model
/// gives it: "HatPlaceholder", "Head".
class StuffHelper : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StuffHelper>& type);

    using Placeholder = Engine::Ref<Engine::Transform>;

    Placeholder HatPlaceholder;
    Placeholder GlassPlaceholder;
    Placeholder MaskPlaceholder;
    Placeholder LeftBraceletPlaceholder;
    Placeholder RightBraceletPlaceholder;
    Placeholder LeftHucklePlaceholder;
    Placeholder RightHucklePlaceholder;
    Placeholder LeftPalmPlaceholder;
    Placeholder RightPalmPlaceholder;
    Placeholder LeftToePlaceholder;
    Placeholder RightToePlaceholder;
    SlotRenderer SlotRenderers;
    Engine::List<Engine::Ref<GameItemClothes>> DefaultClotheses;  ///< worn in the slots that a loadout leaves empty

    // The model's bones, found by name unless content gives them; templates and copies carry them, and the
    // dressing itself does not read them.
    Engine::Ref<Engine::Transform> LeftUpperArmBone;
    Engine::Ref<Engine::Transform> RightUpperArmBone;
    Engine::Ref<Engine::Transform> LeftForearmBone;
    Engine::Ref<Engine::Transform> RightForearmBone;
    Engine::Ref<Engine::Transform> SpineBone;
    Engine::Ref<Engine::Transform> ChestBone;

    /// None for a slot of the body.
    Placeholder GetPlaceholder(SkinSlot slot) const;

protected:
    void OnContentLoaded() override;
};

/// The helper of the shop's dummy, which also holds weapons.
class PreviewStuffHelper final : public StuffHelper {
public:
    static void Describe(Engine::TypeBuilder<PreviewStuffHelper>& type);

    Placeholder PreviewWeaponPlaceholder;
};

}  // namespace Game::Items
