#pragma once

namespace hl {

// Asks whether something outside the program wants it to stop: the signal
// that asked, or 0. The backend that catches such requests (the desktop's
// signal handlers) sets it once at start.
using StopQuery = int (*)();
void SetStopQuery(StopQuery query);

// The signal that asked the program to stop, or 0 (always 0 while no query
// is set). The main loops and the bot end at the next frame once it is not 0.
int StopRequested();

}  // namespace hl
