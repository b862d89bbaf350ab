#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Game::MiniMap2 {

class MarkMiniMapConfig;
class MiniMap;

/// Shows its object on the map: as an icon, or from beyond the small map's reach as an arrow on its rim.
class MarkForMiniMap : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MarkForMiniMap>& type);

    static constexpr int MMLayer = 21;
    static constexpr float MarkVisibleOffset = 13.0f;  ///< metres between the arrows and the small map's rim
    static constexpr int IconSortingOrder = 1;
    static constexpr int GroundSortingOrder = 0;  ///< under every icon

    Engine::Ref<Engine::Sprite> IconImage;
    Engine::Ref<Engine::Sprite> ArrowImage;  ///< without one there is never an arrow
    bool RotateArrow = true;                 ///< towards the mark; otherwise it stays upright
    bool FullMapArrow = true;                ///< the arrow shows at any distance
    float NotFullMapVisibleRange = 0.0f;     ///< otherwise only within so many metres
    Engine::Color Color = Engine::Color::White;
    float IconScale = 20.0f;  ///< metres to a unit of the sprite
    float ArrowScale = 90.0f;
    float SortLayer = 0.0f;  ///< a higher one lies on top
    bool highLight = false;  ///< adds a pulsing ring
    float highLightScale = 1.0f;
    int ScaleCounterReduction = 8;  ///< on the full map the icon grows by the map's size divided by this
    /// A piece of the map's own picture, such as a floor laid on the sea, drawn under every icon: on the full map it
    /// stays on its place, and the icons that make room for each other make none for it.
    bool IsGround = false;

    /// Where the middle of its icon's picture is drawn on the full map that is open, in fractions of the screen from
    /// the bottom left.
    Engine::Vector2 OnOpenMap() const;

    /// The middle of its icon's picture as drawn over the map; its place while it has no icon.
    Engine::Vector3 IconMiddle() const;

    /// Takes on a look, also when it has been drawn already.
    void Setup(Engine::Ref<MarkMiniMapConfig> config);

    /// Joins the map. Runs at creation.
    void Init();

    /// Makes the icon, once.
    virtual void DrawIcon();

    /// Shows either the arrow, at this point, or the icon.
    void DrawArrow(Engine::Vector3 point, bool draw);
    void ShowIcon();
    void HideIcon();

    /// Turns the icon's top to the heading `eulerAngles.y`.
    void RotateIcon(Engine::Vector3 eulerAngles);

    /// The icon has been tapped on the full map.
    virtual void MarckOnClick() {}

    /// Keeps the icon readable at the map's zoom.
    void ScaleControll();

    /// Lays the icon and the arrow at another height among the other marks.
    void SetSortLayer(float value);

    Engine::Ref<Engine::SpriteRenderer> DrawedIconSprite() const { return drawedIconSprite; }

    /// Whether its icon is on the map to be seen now.
    bool IsIconShown() const;

    /// Where its place lies among the icons over the map, at the height of this sort layer.
    Engine::Vector3 PlaceOnMap(float sortLayer) const;

    /// Draws the icon this far from its place on the ground, as a crowded full map asks; the small map never does.
    void SetSpread(Engine::Vector2 move) { spread = move; }
    Engine::Vector2 Spread() const { return spread; }

    /// The `IconScale` that the icon comes back to while something makes it swell and shrink, as the metro does with
    /// the station chosen; 0 when none does.
    void SetRestingScale(float scale) { restingScale = scale; }

    /// What share of its drawn size the icon has as it rests: marks and names beside a swelling icon keep still.
    float RestingShare() const;

protected:
    static constexpr float ColliderScaleRate = 2.0f;  ///< how much larger than an icon its tap area is

    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override { Erase(); }

    /// For an override of `DrawIcon`: lets taps on the icon reach `MarckOnClick`.
    void MakeIconClickable();

private:
    Engine::SpriteRenderer& DrawSprite(const char* name, Engine::Ref<Engine::Sprite> sprite, float scale) const;
    void Erase();
    void SetAlpha(float alpha);
    void StartArrowCheck();
    Engine::Routine CheckVisibility();
    void ChooseIconOrArrow();
    Engine::Vector3 OnMap(Engine::Vector3 point) const { return {point.x, iconY, point.z}; }

    Engine::Ref<Engine::SceneObject> drawedIcon;
    Engine::Ref<Engine::SceneObject> drawedArrow;
    Engine::Ref<Engine::SpriteRenderer> drawedIconSprite;
    Engine::Ref<Engine::SpriteRenderer> drawedArrowSprite;
    bool drawing = false;
    float iconY = 0.0f;
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Engine::Transform> parent;
    float visibleRange = 0.0f;
    Engine::Ref<MiniMap> miniMap;
    Engine::RoutineHandle arrowCheck;
    Engine::Vector2 spread;
    float restingScale = 0.0f;
};

/// Stands on a clickable icon, and leads a tap back to its mark.
class MarkButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MarkButton>& type);

    Engine::Ref<MarkForMiniMap> mark;

    void Init(Engine::Ref<MarkForMiniMap> owner) { mark = owner; }
    void OnMarkClick() const { mark->MarckOnClick(); }
};

}  // namespace Game::MiniMap2
