#pragma once

/// The processor time that the calling thread itself has used: unlike the wall clock, it stops while the thread waits
/// or is descheduled, so a figure taken with it shows the work done and not the machine's other load.
namespace Engine::ProcessorClock {

double ThreadSeconds();

/// The processor time that all the threads of the process have used, those of libraries among them.
double ProcessSeconds();

}  // namespace Engine::ProcessorClock
