#pragma once

#include <chrono>
#include <string>

#include "engine/loop/Application.h"
#include "engine/reflection/Type.h"

namespace Drive {

struct Progress;

/// The figures of the report.
class Measurements {
public:
    using Clock = std::chrono::steady_clock;

    /// Forgets the frames so far.
    void Restart();

    void TimeFrame(Engine::Application& application, double seconds, bool isDrawn);
    void NoteLoad(Clock::time_point start);

    /// Reads the world too, so the application must still exist.
    Engine::Json Report(const Progress& progress) const;

private:
    /// What the frame just run spent in each system, in the order of the world's own tally.
    void NoteSystemsOfFrame();
    Engine::Json SlowestFrames() const;
    Engine::Json SlowestDrawnFrames() const;

    Engine::List<double> simulationSeconds;
    /// The same frames in the main thread's own processor time, which stops while the thread is descheduled.
    Engine::List<double> simulationProcessorSeconds;
    Engine::List<double> drawSeconds;
    /// The same pictures in the processor time of all the threads, the software rasteriser's among them: the work of
    /// drawing, without the time that the machine's other load kept those threads waiting.
    Engine::List<double> drawProcessorSeconds;
    /// Of each drawn frame, in the order of `drawSeconds`.
    struct DrawnFrame {
        int Frame = 0;  ///< counted from `measure` on
        Engine::DrawCounts Counts;
        Engine::DrawTimes Times;
    };
    Engine::List<DrawnFrame> drawnFrames;
    Engine::OrderedMap<std::string, double> secondsSpentBefore;
    Engine::List<double> secondsSpentLastFrame;
    Engine::List<Engine::List<double>> systemSecondsByFrame;
    double triangles = 0.0;
    double drawCalls = 0.0;
    double loadSeconds = 0.0;
};

/// A class's short name, or its full one where short names clash.
std::string ReportedName(const Engine::ClassType& type);

}  // namespace Drive
