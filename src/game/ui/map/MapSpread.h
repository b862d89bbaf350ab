#pragma once

#include <optional>

#include "engine/base/List.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Game::MiniMap2 {

class MarkForMiniMap;
class MiniMap;

/// Opens the piles of icons on the full map, so that every mark can be read and tapped: icons that would meet move
/// apart round the heart of their pile, the hero's own staying where he is (down in the metro, the station that he is
/// at, with room round it for its name, his arrow under it), and each one moved is tied to its place by a thin line in
/// its colour that ends in a dot there. A waypoint set on a mark is drawn as its pulsing ring round that mark's icon,
/// without its pin, and over the icons round it. The small map shows every icon on its place.
class MapSpread final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MapSpread>& type);

    Engine::Ref<MiniMap> Map;
    Engine::Ref<Engine::Sprite> LineImage;   ///< one unit across, stretched along the line
    Engine::Ref<Engine::Sprite> PlaceImage;  ///< the dot at a moved icon's place
    Engine::Color LineEdge = Engine::Color::Black;
    float Gap = 0.008f;          ///< between icons, a share of the map's orthographic size
    float LineWidth = 0.006f;    ///< likewise
    float EdgeWidth = 0.011f;    ///< likewise: the dark line under the coloured one
    float PlaceSize = 0.022f;    ///< likewise
    float ShortestLine = 0.35f;  ///< an icon moved less than this share of its size shows no line

protected:
    void OnFrame() override;

private:
    /// A moved icon's line to its place.
    struct Tie {
        Engine::Ref<MarkForMiniMap> Mark;
        Engine::Ref<Engine::SpriteRenderer> Edge;
        Engine::Ref<Engine::SpriteRenderer> Line;
        Engine::Ref<Engine::SpriteRenderer> Place;
    };

    void Spread(const Engine::List<Engine::Ref<MarkForMiniMap>>& marks);
    void PutBack();
    void DrawTies(const Engine::List<Engine::Ref<MarkForMiniMap>>& marks);
    void Draw(Tie& tie, float size);
    static void Hide(const Tie& tie);
    void RingRound(MarkForMiniMap& waypoint, const MarkForMiniMap& carrier);
    /// The waypoint back as a pin on its place, at its own layer under the other marks.
    void ShowPin(const Engine::Ref<MarkForMiniMap>& waypoint);
    static void HidePin(MarkForMiniMap& waypoint);
    Tie& TieOf(const Engine::Ref<MarkForMiniMap>& mark);
    Engine::SpriteRenderer& MakePiece(const char* name, Engine::Ref<Engine::Sprite> image);
    /// The waypoint, when it is set on another mark, and that mark.
    std::pair<Engine::Ref<MarkForMiniMap>, Engine::Ref<MarkForMiniMap>> WaypointOnAMark(
        const Engine::List<Engine::Ref<MarkForMiniMap>>& marks) const;
    /// Down in the metro, the mark of the station that the hero is at, when both its icon and his are shown.
    Engine::Ref<MarkForMiniMap> HerosStation(const Engine::List<Engine::Ref<MarkForMiniMap>>& marks) const;

    Engine::Ref<Engine::SceneObject> holder;
    Engine::List<Tie> ties;
    bool isSpread = false;
    /// The waypoint's own layer and its ring's drawing order, kept while its ring is raised over the marks round the
    /// one that it is set on.
    struct Resting {
        float Layer = 0.0f;
        int RingOrder = 0;
    };
    std::optional<Resting> waypointResting;
};

}  // namespace Game::MiniMap2
