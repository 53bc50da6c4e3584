/*
 * Keeps the number of the latest stop signal in a flag that the handler sets and StopSignal()
 * polls.
 */
#include "engine/backend/platform/StopSignal.h"

#include <csignal>

namespace hl {

namespace {

// The type a handler may write while ordinary code reads it.
volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(const int signal) { g_stopSignal = signal; }

}  // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

int StopSignal() { return g_stopSignal; }

}  // namespace hl
