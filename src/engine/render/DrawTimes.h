#pragma once

namespace Engine {

/// Where the drawing thread's time of one frame went. A software rasteriser shades the pixels on threads of its own,
/// which share the processor with the rest of the machine's work: issuing a pass may already wait for them, and
/// `Waiting` is what is left of their work once everything has been issued.
struct DrawTimes {
    double ShadowSeconds = 0.0;     ///< bringing the shadow maps up to date
    double SceneSeconds = 0.0;      ///< listing what the cameras see and issuing their lit passes
    double InterfaceSeconds = 0.0;  ///< painting and issuing the overlays
    double WaitingSeconds = 0.0;    ///< for the rasteriser's threads to finish the picture
};

}  // namespace Engine
