#pragma once

#include "engine/base/List.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Widget;
}  // namespace Engine

namespace Game::MiniMap2 {
class TouchPadForUserMark;
}

namespace Game::GlobalComponent {

class Metro;

/// What a station is called where the metro's map names it.
class StationName final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StationName>& type);

    std::string Name;
};

/// Writes every station's name by its icon on a map, the metro's or the city's, so that a player can tell where a ride
/// takes him; a tap on a name with a button is one on its station. A name goes under its icon, or else beside it, above
/// it, slid along one of those sides or at one of its corners, clear of every icon on the map and of the names already
/// written, and nearer its own icon than any other. Where the map is crowded, as when it is zoomed far out, a name
/// stands farther off, straight under, beside or over its icon, with a line to it; one with no room even there is left
/// out. Where the hero is and where he means to go are named first.
class MetroMapNames final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MetroMapNames>& type);

    Engine::Ref<Engine::Label> NameTemplate;         ///< copied for each station; its pivot is what meets the icon
    Engine::Ref<Engine::Widget> LeaderTemplate;      ///< the line to a name that stands off; copied for each station
    Engine::Ref<MiniMap2::TouchPadForUserMark> Map;  ///< the map that the stations are drawn on
    float Gap = 8.0f;                                ///< units between an icon, as it rests, and a name over or under
    float SideGap = 12.0f;     ///< units to a name beside it: a line has room over its letters, none at its ends
    float Step = 24.0f;        ///< units by which a name that has no room moves farther off
    float Reach = 150.0f;      ///< units: the farthest that a name stands from its icon
    float LeaderWidth = 3.0f;  ///< units

protected:
    void OnAfterFrame() override;

private:
    /// The pixels of the map that a station's icon covers as it rests.
    Engine::Rect RestingIconOf(const Metro& station) const;
    /// The pixels of the map that every icon shown on it covers, the stations' as they rest.
    Engine::List<Engine::Rect> IconsOnMap(const Engine::List<Engine::Ref<Metro>>& stations) const;
    Engine::Label& NameAt(int index);
    Engine::Widget& LeaderAt(int index);

    Engine::List<Engine::Ref<Engine::Label>> names;
    Engine::List<Engine::Ref<Engine::Widget>> leaders;
};

}  // namespace Game::GlobalComponent
