#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Widget.h"
#include "game/ui/map/MapIconsAt.h"
#include "game/ui/map/MapTouches.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/marks/MarkerClearance.h"
#include "tools/drive/Command.h"
#include "tools/drive/Operand.h"
#include "tools/drive/ValuePath.h"

using namespace Engine;

namespace Drive {

namespace {

/// Every so many pixels of an icon's picture, each way.
constexpr int SampleStep = 2;

/// The share of a map mark's icon that shows, not under another icon, from 0 to 1: of the points of its picture that
/// it draws over, those where it is the icon seen. `uncovered(OBJECT_PATH)`.
Json UncoveredShare(std::string_view path) {
    const Ref<Game::MiniMap2::MarkForMiniMap> mark = FindObject(path).Find<Game::MiniMap2::MarkForMiniMap>();
    const Ref<SpriteRenderer> icon = mark ? mark->DrawedIconSprite() : nullptr;
    if (!icon || !icon->Sprite || !icon->Sprite->Texture) {
        throw Error("{} draws no icon on the map", path);
    }
    const Transform& place = icon->GetTransform();
    const Transform& panel = *place.Parent();
    const Rect area = icon->Sprite->LocalArea();
    const Rect pixels = icon->Sprite->PixelArea();
    int drawn = 0;
    int seen = 0;
    for (float row = 0.5f; row < pixels.height; row += SampleStep) {
        for (float column = 0.5f; column < pixels.width; column += SampleStep) {
            const Vector2 local =
                area.Min() + Vector2::Scale(area.Size(), {column / pixels.width, row / pixels.height});
            const Vector2 ground = place.TransformPoint({local.x, local.y, 0.0f}).XZ();
            if (!Game::MiniMap2::IsDrawnOver(*icon, ground)) {
                continue;
            }
            ++drawn;
            seen += Game::MiniMap2::IconSeenAt(panel, ground, nullptr) == icon ? 1 : 0;
        }
    }
    if (drawn == 0) {
        throw Error("{} shows no icon on the map", path);
    }
    return static_cast<float>(seen) / static_cast<float>(drawn);
}

[[maybe_unused]] const bool isUncoveredAdded = AddFunction("uncovered", UncoveredShare);

/// The full map as it is open now, and the rectangles that what an active object of the interface shows covers.
struct OpenMap {
    Ref<Game::MiniMap2::MiniMap> Map;
    Ref<Game::MiniMap2::TouchPadForUserMark> View;
    List<Rect> Shown;
};

OpenMap OpenMapUnder(std::string_view path) {
    SystemOf<InterfaceSystem>().Settle();
    OpenMap open{Game::MiniMap2::MiniMap::Instance(), nullptr, {}};
    for (const Ref<Game::MiniMap2::TouchPadForUserMark>& pad : FindAllInScene<Game::MiniMap2::TouchPadForUserMark>()) {
        open.View = !open.View && pad->IsRunning() && pad->MainRect ? pad : open.View;
    }
    if (!open.Map || !open.View) {
        throw Error("no full map is open");
    }
    Game::GlobalComponent::CollectShownAreas(FindObject(path), open.Shown);
    return open;
}

/// The number of icons on the full map that what an active object of the interface shows lies over, as a name or a
/// hint on the map must not. `marksunder(OBJECT_PATH)`.
Json MarksUnder(std::string_view path) {
    const auto [map, view, shown] = OpenMapUnder(path);
    const Rect picture = view->MainRect->WorldArea();
    const Camera& camera = *map->MiniMapCamera;
    const Transform& panel = map->WorldSpace->GetTransform();
    int under = 0;
    for (int index = 0; index < panel.ChildCount(); ++index) {
        const Ref<SpriteRenderer> icon = panel.Child(index).GetObject().Find<SpriteRenderer>();
        const auto isUnder = [&](const Rect& area) {
            for (float row = area.y + 0.5f; row < area.Max().y; row += SampleStep) {
                for (float column = area.x + 0.5f; column < area.Max().x; column += SampleStep) {
                    const Vector3 ground =
                        camera.GetTransform().Position() + Game::MiniMap2::MapOffsetAt(picture, camera, {column, row});
                    if (Game::MiniMap2::IsDrawnOver(*icon, ground.XZ())) {
                        return true;
                    }
                }
            }
            return false;
        };
        under += icon && std::ranges::any_of(shown, isUnder) ? 1 : 0;
    }
    return under;
}

[[maybe_unused]] const bool isMarksUnderAdded = AddFunction("marksunder", MarksUnder);

/// Pixels from what an active object of the interface shows to the round drawn in an icon's square: 0 where they meet.
float PixelsToIcon(const OpenMap& open, const SpriteRenderer& icon) {
    const Bounds bounds = icon.WorldBounds();
    const Rect square = Rect::FromCorners(open.View->PixelOf(bounds.Min()), open.View->PixelOf(bounds.Max()));
    const Vector2 middle = square.Center();
    float nearest = Math::Infinity;
    for (const Rect& area : open.Shown) {
        const Vector2 point{Math::Clamp(middle.x, area.x, area.Max().x), Math::Clamp(middle.y, area.y, area.Max().y)};
        nearest = std::min(nearest, Vector2::Distance(point, middle) - std::min(square.width, square.height) / 2.0f);
    }
    return nearest;
}

/// The object of the map mark whose icon on the open full map lies nearest to what an active object of the interface
/// shows, taking each icon for the round drawn in its square: the mark that a name or a label there seems to belong
/// to. `nearestmark(OBJECT_PATH)`.
Json NearestMark(std::string_view path) {
    const OpenMap open = OpenMapUnder(path);
    Ref<Game::MiniMap2::MarkForMiniMap> nearest;
    float nearestDistance = Math::Infinity;
    for (const Ref<Game::MiniMap2::MarkForMiniMap>& mark : FindAllInScene<Game::MiniMap2::MarkForMiniMap>()) {
        const Ref<SpriteRenderer> icon = mark->DrawedIconSprite();
        if (!mark->IsIconShown() || !icon->IsRunning()) {
            continue;
        }
        if (const float away = PixelsToIcon(open, *icon); away < nearestDistance) {
            nearest = mark;
            nearestDistance = away;
        }
    }
    if (!nearest) {
        throw Error("no icon shows on the map");
    }
    return nearest->GetObject().Path();
}

/// Pixels between what an active object of the interface shows and the round of a map mark's icon on the open full
/// map, 0 where they meet: the room that a name leaves its station. `markgap(OBJECT_PATH, MARK_PATH)`.
Json MarkGap(std::string_view paths) {
    const auto comma = paths.find(',');
    if (comma == std::string_view::npos) {
        throw Error("markgap wants two object paths, apart by a comma: {}", paths);
    }
    const OpenMap open = OpenMapUnder(Text::Trim(paths.substr(0, comma)));
    const std::string_view markPath = Text::Trim(paths.substr(comma + 1));
    const Ref<Game::MiniMap2::MarkForMiniMap> mark = FindObject(markPath).Find<Game::MiniMap2::MarkForMiniMap>();
    const Ref<SpriteRenderer> icon = mark ? mark->DrawedIconSprite() : nullptr;
    if (!icon || !mark->IsIconShown()) {
        throw Error("{} shows no icon on the map", markPath);
    }
    return std::max(0.0f, PixelsToIcon(open, *icon));
}

[[maybe_unused]] const bool isNearestMarkAdded = AddFunction("nearestmark", NearestMark);
[[maybe_unused]] const bool isMarkGapAdded = AddFunction("markgap", MarkGap);

}  // namespace

}  // namespace Drive
