#include "game/ui/map/MarkForMiniMap.h"

#include "engine/effects/SpriteRenderer.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"
#include "game/ui/map/CircleHighlight.h"
#include "game/ui/map/MapTouches.h"
#include "game/ui/map/MarkMiniMapConfig.h"
#include "game/ui/map/MiniMap.h"

using namespace Engine;

namespace Game::MiniMap2 {

namespace {

constexpr float HeightAbovePlane = 1.0f;
constexpr float IconLift = 100.0f;  // metres: icons lie above all arrows
constexpr float TapAreaThickness = 0.01f;
constexpr Vector3 LyingFlat{90.0f, 0.0f, 0.0f};

}  // namespace

void MarkForMiniMap::Describe(TypeBuilder<MarkForMiniMap>& type) {
    type.Field("IconImage", &MarkForMiniMap::IconImage);
    type.Field("ArrowImage", &MarkForMiniMap::ArrowImage);
    type.Field("RotateArrow", &MarkForMiniMap::RotateArrow);
    type.Field("FullMapArrow", &MarkForMiniMap::FullMapArrow);
    type.Field("NotFullMapVisibleRange", &MarkForMiniMap::NotFullMapVisibleRange);
    type.Field("Color", &MarkForMiniMap::Color);
    type.Field("IconScale", &MarkForMiniMap::IconScale);
    type.Field("ArrowScale", &MarkForMiniMap::ArrowScale);
    type.Field("SortLayer", &MarkForMiniMap::SortLayer);
    type.Field("highLight", &MarkForMiniMap::highLight);
    type.Field("highLightScale", &MarkForMiniMap::highLightScale);
    type.Field("ScaleCounterReduction", &MarkForMiniMap::ScaleCounterReduction);
    type.Field("IsGround", &MarkForMiniMap::IsGround);
    type.State("drawedIcon", &MarkForMiniMap::drawedIcon);
    type.State("drawedArrow", &MarkForMiniMap::drawedArrow);
    type.State("drawedIconSprite", &MarkForMiniMap::drawedIconSprite);
    type.State("drawedArrowSprite", &MarkForMiniMap::drawedArrowSprite);
    type.State("drawing", &MarkForMiniMap::drawing);
    type.State("spread", &MarkForMiniMap::spread);
    type.Method("ShowIcon", &MarkForMiniMap::ShowIcon);
    type.Method("HideIcon", &MarkForMiniMap::HideIcon);
    type.Method("MarckOnClick", &MarkForMiniMap::MarckOnClick);
    type.Property("OnOpenMap", &MarkForMiniMap::OnOpenMap);
    type.Property("IconMiddle", &MarkForMiniMap::IconMiddle);
}
REGISTER_CLASS(MarkForMiniMap);

void MarkButton::Describe(TypeBuilder<MarkButton>& type) {
    type.Field("mark", &MarkButton::mark);
}
REGISTER_CLASS(MarkButton);

Vector2 MarkForMiniMap::OnOpenMap() const {
    for (const Ref<TouchPadForUserMark>& map : FindAllInScene<TouchPadForUserMark>()) {
        if (map->miniMap && map->miniMap->IsFullScreen) {
            const Vector2 pixel = map->PixelOf(IconMiddle());
            return {pixel.x / Screen::Size().x, pixel.y / Screen::Size().y};
        }
    }
    throw Error("no full map is open to show {}", GetObject().Path());
}

Vector3 MarkForMiniMap::IconMiddle() const {
    return drawedIconSprite ? drawedIconSprite->WorldBounds().Center : GetTransform().Position();
}

void MarkForMiniMap::Setup(Ref<MarkMiniMapConfig> config) {
    IconImage = config->Icon();
    ArrowImage = config->ArrowIcon();
    RotateArrow = config->RotateArrow();
    FullMapArrow = config->FullMapArrow();
    NotFullMapVisibleRange = config->NotFullMapVisibleRange();
    Color = config->IconColor();
    IconScale = config->IconScale();
    ArrowScale = config->ArrowScale();
    SortLayer = config->SortLayer();
    highLight = config->HighLight();
    highLightScale = config->HighLightScale();
    ScaleCounterReduction = config->ScaleCounterReduction();
    if (!drawedIcon) {
        return;
    }

    const bool wasDrawing = drawing;
    Erase();
    Init();
    if (!wasDrawing) {
        HideIcon();
    }
    if (IsRunning()) {
        StartArrowCheck();
    }
}

void MarkForMiniMap::Init() {
    miniMap = MiniMap::Instance();
    parent = miniMap->WorldSpace->GetTransform();
    visibleRange = miniMap->MiniMapOrthographicSize - MarkVisibleOffset;
    iconY = SortLayer + parent->Position().y + HeightAbovePlane;
    DrawIcon();
}

void MarkForMiniMap::SetSortLayer(float value) {
    iconY += value - SortLayer;
    SortLayer = value;
}

void MarkForMiniMap::DrawIcon() {
    if (drawedIcon) {
        return;
    }
    drawedIconSprite = DrawSprite("MapIcon", IconImage, IconScale);
    drawedIcon = drawedIconSprite->GetObject();
    drawing = true;
}

SpriteRenderer& MarkForMiniMap::DrawSprite(const char* name, Ref<Sprite> sprite, float scale) const {
    SceneObject& object = SceneObject::Create(name, parent);
    object.SetLayer(MMLayer);
    Transform& transform = object.GetTransform();
    transform.SetPositionAndRotation(OnMap(GetTransform().Position()), Quaternion::Euler(LyingFlat));
    transform.SetLocalScale(Vector3::One * scale);

    SpriteRenderer& renderer = object.Add<SpriteRenderer>();
    renderer.Sprite = sprite;
    renderer.Color = Color;
    renderer.SortingOrder = IsGround ? GroundSortingOrder : IconSortingOrder;
    if (highLight) {
        CircleHighlight& ring = Instantiate(*miniMap->m_HighLightPrefab, transform);
        ring.GetTransform().SetLocalScale(Vector3::One * highLightScale);
        ring.m_ControlSpriteRender = renderer;
    }
    return renderer;
}

void MarkForMiniMap::MakeIconClickable() {
    if (drawedIcon->Find<MarkButton>()) {
        return;
    }
    const Vector2 size = IconImage->LocalArea().Size() * ColliderScaleRate;
    drawedIcon->Add<BoxCollider>([size](BoxCollider& area) { area.SetSize({size.x, size.y, TapAreaThickness}); });
    drawedIcon->Add<MarkButton>().Init(this);
}

void MarkForMiniMap::Erase() {
    for (const Ref<SceneObject>& drawn : {drawedIcon, drawedArrow}) {
        if (drawn) {
            Destroy(drawn);
        }
    }
    drawedIcon = nullptr;
    drawedArrow = nullptr;
    drawedIconSprite = nullptr;
    drawedArrowSprite = nullptr;
}

void MarkForMiniMap::OnEnable() {
    StartArrowCheck();
    ShowIcon();
}

void MarkForMiniMap::OnDisable() {
    HideIcon();
    arrowCheck.Stop();
}

bool MarkForMiniMap::IsIconShown() const {
    return drawing && drawedIcon && drawedIcon->IsActive() && drawedIconSprite->Color.a > 0.0f;
}

Vector3 MarkForMiniMap::PlaceOnMap(float sortLayer) const {
    const Vector3 place = GetTransform().Position();
    const float height = sortLayer + parent->Position().y + HeightAbovePlane;
    return Vector3{place.x, height, place.z} - parent->Forward() * IconLift;
}

void MarkForMiniMap::OnFrame() {
    if (drawing) {
        const Vector3 place = PlaceOnMap(SortLayer) + Vector3{spread.x, 0.0f, spread.y};

        // Most marks never move, and moving a clickable icon would move its collider too.
        if (!place.Approximately(drawedIcon->GetTransform().Position())) {
            drawedIcon->GetTransform().SetPosition(place);
        }
        ScaleControll();
    }
}

void MarkForMiniMap::ScaleControll() {
    float scale = IconScale;
    if (miniMap->IsFullScreen) {
        scale += miniMap->MiniMapCamera->OrthographicSize / static_cast<float>(ScaleCounterReduction);
    }
    Transform& icon = drawedIcon->GetTransform();
    if (icon.LocalScale().x != scale) {
        icon.SetLocalScale(Vector3::One * scale);
    }
}

float MarkForMiniMap::RestingShare() const {
    const float drawn = drawedIcon ? drawedIcon->GetTransform().LocalScale().x : 0.0f;
    return restingScale > 0.0f && drawn > 0.0f ? (drawn - IconScale + restingScale) / drawn : 1.0f;
}

void MarkForMiniMap::StartArrowCheck() {
    arrowCheck.Stop();
    if (ArrowImage) {
        arrowCheck = StartRoutine(CheckVisibility());
    }
}

Routine MarkForMiniMap::CheckVisibility() {
    while (true) {
        co_await EndOfFrame();
        target = miniMap->Target;
        if (target) {
            ChooseIconOrArrow();
        }
    }
}

void MarkForMiniMap::ChooseIconOrArrow() {
    const Vector3 middle = OnMap(target->GetTransform().Position());
    const Vector3 toMark = OnMap(GetTransform().Position()) - middle;
    const float squaredDistance = toMark.LengthSquared();
    const bool isBeyondRim = squaredDistance > visibleRange * visibleRange;
    const bool isWorthAnArrow = FullMapArrow || squaredDistance < NotFullMapVisibleRange * NotFullMapVisibleRange;
    DrawArrow(middle + toMark.Normalized() * visibleRange, isBeyondRim && isWorthAnArrow && !miniMap->IsFullScreen);
}

void MarkForMiniMap::DrawArrow(Vector3 point, bool draw) {
    if (!drawing) {
        return;
    }
    if (!drawedArrow) {
        drawedArrowSprite = DrawSprite("ArrowIcon", ArrowImage, ArrowScale);
        drawedArrow = drawedArrowSprite->GetObject();
    }
    if (draw) {
        const Vector3 toMark = OnMap(GetTransform().Position()) - OnMap(point);
        const Quaternion heading = RotateArrow ? Quaternion::LookRotation(toMark) : Quaternion{};
        drawedArrow->GetTransform().SetPositionAndRotation(OnMap(point), heading * Quaternion::Euler(LyingFlat));
    }
    drawedArrow->SetActive(draw);
    drawedIcon->SetActive(!draw);
}

void MarkForMiniMap::ShowIcon() {
    drawing = true;
    SetAlpha(1.0f);
}

void MarkForMiniMap::HideIcon() {
    drawing = false;
    SetAlpha(0.0f);
}

void MarkForMiniMap::SetAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& renderer : {drawedIconSprite, drawedArrowSprite}) {
        if (renderer) {
            renderer->Color = Color.WithAlpha(alpha);
        }
    }
}

void MarkForMiniMap::RotateIcon(Vector3 eulerAngles) {
    if (!drawedIcon) {
        Init();
    }
    // Seen from behind, a turn about its own z is clockwise, as headings are.
    drawedIcon->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, eulerAngles.y});
}

}  // namespace Game::MiniMap2
