#pragma once

#include "engine/scene/Component.h"

namespace Engine {

struct Place;

/// Gives its object a child on every spot of one kind as it is loaded:
/// `"AtEverySpot": { "Kind": "KerbBay", "Templates": ["@templates/ParkedTaxi"], "Share": [0, 0.2] }`.
class AtEverySpot final : public Component {
public:
    static void Describe(TypeBuilder<AtEverySpot>& type);

    std::string Kind;
    List<Ref<SceneObject>> Templates;  ///< each spot gets a copy of one of them, switched on or off as that one is

    /// Every spot has a fixed number from 0 up to 1, and is filled when that lies in this range. Ranges that do not
    /// overlap never fill the same spot.
    Vector2 Share{0.0f, 1.0f};
    List<std::string> Districts;  ///< only there; empty: everywhere
    std::string Near;             ///< only within `Radius` of this named place
    float Radius = 50.0f;         ///< metres

    Vector3 Offset;             ///< metres from the spot; +z is the way that it faces
    Vector3 Turn;               ///< degrees from that way
    Vector2 Scale{1.0f, 1.0f};  ///< each copy's size is multiplied by a number from this range

protected:
    void OnContentLoaded() override;

private:
    void CheckFields() const;
    bool IsInReach(const Place& spot) const;
};

}  // namespace Engine
