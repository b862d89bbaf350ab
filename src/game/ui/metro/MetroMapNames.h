#pragma once

#include "engine/base/List.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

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

/// Writes every station's name by its icon on the metro's map, so that a player can tell where a ride takes him; a tap
/// on a name is one on its station. A name goes under its icon, or else beside it or above it, clear of every station's
/// icon and of the names already written; one with no such room, as on a map zoomed far out, is left out. Where the
/// hero is and where he means to go are named first.
class MetroMapNames final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MetroMapNames>& type);

    Engine::Ref<Engine::Label> NameTemplate;         ///< copied for each station; its pivot is what meets the icon
    Engine::Ref<MiniMap2::TouchPadForUserMark> Map;  ///< the map that the stations are drawn on
    float Gap = 8.0f;                                ///< units between an icon, as it rests, and its name

protected:
    void OnAfterFrame() override;

private:
    /// The pixels of the map that a station's icon covers as it rests.
    Engine::Rect RestingIconOf(const Metro& station) const;
    Engine::Label& NameAt(int index);

    Engine::List<Engine::Ref<Engine::Label>> names;
};

}  // namespace Game::GlobalComponent
