#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/List.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "engine/scene/System.h"

namespace Engine {

/// Everything that is simulated: scenes, assets, systems and time. One exists at a time; a program or a test makes it
/// first, and its end destroys all the rest.
class World {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    /// Starts with an empty scene, at time 0, with the shared random source seeded.
    explicit World(std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Throws when there is none.
    static World& Current();

    /// One frame, in the order that `Phase` lists. Throws only when a scene fails to load.
    void RunFrame(double realSeconds = FrameSeconds, bool isDrawn = false);

    /// While something of the phone's covers the game, frames take input, lay out and draw, and nothing else runs.
    void SetHeld(bool held) { isHeld = held; }
    bool IsHeld() const { return isHeld; }

    /// Draws the world as it stands, without advancing it.
    void DrawNow();

    /// As many undrawn frames as last this long in unscaled time.
    void RunFor(double seconds);

    /// The application's notifications, to every component of an active object.
    void NotifyPause(bool isPaused);
    void NotifyQuit();

    /// Game code asks the program to end; the loop does so after this frame.
    void RequestQuit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }

    /// Real seconds spent so far in each system and in each kind of hook.
    const OrderedMap<std::string, double>& SecondsSpent() const { return secondsSpent; }

    /// How much of the last frame went into the two drawing phases.
    double LastDrawSeconds() const { return lastDrawSeconds; }
    /// The same, in the processor time of the thread that drew (without the rasteriser's own threads).
    double LastDrawProcessorSeconds() const { return lastDrawProcessorSeconds; }

private:
    friend void InstallSystem(std::unique_ptr<System> system, System*& slot);

    struct Installed {
        std::unique_ptr<System> Service;
        System** Slot = nullptr;
    };

    void RunHeldFrame(double realSeconds, bool isDrawn);
    void RunPhysicsStep();
    void RunPhase(Phase phase);

    template <class Step>
    void Timed(std::string_view name, Step step);

    List<Installed> systems;
    OrderedMap<std::string, double> secondsSpent;
    double lastDrawSeconds = 0.0;
    double lastDrawProcessorSeconds = 0.0;
    bool isHeld = false;
    bool isQuitRequested = false;
};

}  // namespace Engine
