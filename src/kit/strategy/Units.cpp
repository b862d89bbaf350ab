/*
 * Lets a unit be selected, walk a delivered path and show its health. ReceiveCalculatedPath copies
 * the tiles' centres and sets MovementToggle; UpdatePosition moves towards the centre at
 * indexMovetoCount, while OnFrame advances that index on arrival and ends the walk after the last
 * centre. A walk starts at index 1, so DisplayPath can read the centre before it.
 */
#include "kit/strategy/Units.h"

#include "engine/render/Camera.h"
#include "engine/render/PaintRectangle.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Kit::Strategy {

void HealthSystem::Describe(TypeBuilder<HealthSystem>& type) {
    type.Field("Health", &HealthSystem::Health);
    type.Field("MaxHealth", &HealthSystem::MaxHealth);
}

void HealthSystem::Draw(Painter& painter, Vector2 pixel) const {
    constexpr Vector2 Size{32.0f, 4.0f};
    const Rect bar{pixel.x - Size.x / 2.0f, pixel.y, Size.x, Size.y};
    // The larger black box goes first and shows as a border and as lost health: 25 of 100 leaves 8
    // of the 32 pixels green.
    PaintRectangle(painter, bar.Grown(1.0f), Color::Black);
    PaintRectangle(painter, {bar.x, bar.y, Size.x * Math::InverseLerp(0.0f, MaxHealth, Health), Size.y}, Color::Green);
}

void UnitHandler::Describe(TypeBuilder<UnitHandler>& type) {
    type.Field("healthSystem", &UnitHandler::healthSystem);
    type.Field("IndicatorColor", &UnitHandler::IndicatorColor);
    type.State("MovementToggle", &UnitHandler::MovementToggle);
    type.Property("IsSelected", &UnitHandler::IsSelected);
}

REGISTER_CLASS(ControlObjHandler);
REGISTER_CLASS(CreatureHandler);
REGISTER_CLASS(NPCHandler);

void UnitHandler::OnCreate() {
    indicator = &GetTransform().FindChild("SelectedIndicator")->GetObject();
    indicator->Find<Renderer>()->Overrides.SetColor("_ColorTint", IndicatorColor);
    ChangeSelectedTarget(false);
    Overlay::Add(this);
}

bool UnitHandler::IsSelected() const {
    // The indicator's active state is the selection itself, with no flag beside it, so switching
    // the indicator selects or deselects the unit.
    return indicator->IsActive();
}

void UnitHandler::ChangeSelectedTarget(bool isSelected) {
    indicator->SetActive(isSelected);
}

void UnitHandler::ReceiveCalculatedPath(const PathTiles& tiles) {
    tileCentres.clear();
    for (const GridSquare* tile : tiles) {
        tileCentres.push_back(tile->getGridSquareCentralOrigin());
    }
    // Tile 0 is the one that the search started from, so the unit heads for the next. A path of
    // one tile puts the index past the end, and OnFrame then stops the walk.
    indexMovetoCount = 1;
    MovementToggle = true;
}

void UnitHandler::OnFrame() {
    constexpr float ArrivalDistance = 0.5f;
    Rename();
    // Height is left out, so a centre above or below the unit's origin still counts as reached.
    if (MovementToggle && indexMovetoCount < tileCentres.Count() &&
        (tileCentres[indexMovetoCount] - GetTransform().Position()).XZ().Length() < ArrivalDistance) {
        ++indexMovetoCount;
    }
    if (indexMovetoCount >= tileCentres.Count()) {
        indexMovetoCount = 1;
        MovementToggle = false;
    }
}

void UnitHandler::Rename() {
    List<Ref<UnitHandler>> kin = FindAllInScene<UnitHandler>();
    std::erase_if(kin, [this](Ref<UnitHandler> unit) { return unit->Prefix() != Prefix(); });
    // The number is the unit's place among those with the same prefix, counted from 0, so it can
    // change when the scene's units do.
    GetObject().SetName(fmt::format("{}{}", Prefix(), std::ranges::find(kin, Ref<UnitHandler>(this)) - kin.begin()));
}

void UnitHandler::UpdatePosition() {
    constexpr float Speed = 30.0f;
    if (!MovementToggle || indexMovetoCount >= tileCentres.Count()) {
        return;
    }
    Transform& transform = GetTransform();
    const Vector3 way = tileCentres[indexMovetoCount] - transform.Position();
    // The clamp keeps a long frame from overshooting: 0.1 seconds allow a step of 3, but a centre
    // 2 away is met exactly.
    transform.Move(Vector3::ClampLength(way, Speed * Time::Delta()));
    // The unit turns about the vertical axis alone: a way along +z gives 0 degrees, one along +x
    // gives 90.
    transform.SetEulerAngles({0.0f, std::atan2(way.x, way.z) * Math::RadiansToDegrees, 0.0f});
}

void UnitHandler::DisplayPath(Painter& painter) const {
    constexpr Vector3 Lift{0.0f, 0.6f, 0.0f};
    List<PaintVertex> ends;
    for (int tile = indexMovetoCount; MovementToggle && tile < tileCentres.Count(); ++tile) {
        ends.push_back({tileCentres[tile - 1] + Lift, {}, Color::Yellow, {}});
        ends.push_back({tileCentres[tile] + Lift, {}, Color::Yellow, {}});
    }
    painter.Lines({}, ends);
}

void UnitHandler::Paint(Painter& painter) {
    constexpr Vector3 AboveHead{0.0f, 10.0f, 0.0f};
    const Vector3 point = Camera::Main()->WorldToScreenPoint(GetTransform().Position() + AboveHead);
    if (IsRunning() && point.z > 0.0f) {
        healthSystem.Draw(painter, point.XY());
    }
}

}  // namespace Game::Kit::Strategy
