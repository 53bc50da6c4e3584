#pragma once

namespace hl {

// SIGINT, SIGTERM and SIGHUP (its terminal closed) ask the process to stop:
// the main loops end at the next frame and everything shuts down as on a
// normal exit, the save written a last time. Installed once, at start; the
// window backend keeps SDL off them (KeepOwnSignalHandlers), so that SDL does
// not turn the signals into a quit event that nothing reads without a window.
void InstallStopSignals();

// The signal that asked the process to stop, or 0.
int StopSignal();

}  // namespace hl
