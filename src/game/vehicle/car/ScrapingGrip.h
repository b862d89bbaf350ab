#pragma once

#include "engine/base/List.h"
#include "engine/base/Ref.h"

namespace Engine {
class WheelCollider;
}

namespace Game::Vehicle {

/// How a car's tyres give way across while its body scrapes a wall or a shop front. At their full grip, which takes a
/// street corner at speed, a car nosed into a front at a slant was held there by its own pull: the front's push on its
/// corner could not turn it against its tyres. Holding a share of that grip while the body scrapes, the car glances off
/// along the front, and one that meets it square still stops against it.
class ScrapingGrip {
public:
    /// Remembers each wheel's own grip across.
    void Take(const Engine::List<Engine::Ref<Engine::WheelCollider>>& wheels);
    /// Each wheel at `share` of its own grip while scraping, at all of it otherwise.
    void Apply(bool isScraping, float share) const;
    /// Gives every wheel its own grip back and forgets them.
    void Release();

private:
    struct Tyre {
        Engine::Ref<Engine::WheelCollider> Wheel;
        float Grip;
    };

    Engine::List<Tyre> tyres;
};

}  // namespace Game::Vehicle
