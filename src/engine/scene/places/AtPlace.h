#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Puts its object at a named place of the world as it is loaded: `"AtPlace": { "Place": "Hospital" }`.
class AtPlace final : public Component {
public:
    static void Describe(TypeBuilder<AtPlace>& type);

    std::string Place;
    Vector3 Offset;  ///< metres from the place; +z is the way that it faces
    Vector3 Turn;    ///< degrees from that way

    /// Moves the object to another place, with the same offset and turn. Throws for an unknown name.
    void MoveTo(const std::string& place);

protected:
    void OnContentLoaded() override;
};

}  // namespace Engine
