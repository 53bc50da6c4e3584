/*
 * Holds the process's one copy of the window and sound card openers, null until set.
 */
#include "engine/runtime/WindowBackend.h"

namespace hl {

namespace {

WindowBackends g_backends;

}  // namespace

void SetWindowBackends(const WindowBackends& backends) { g_backends = backends; }

const WindowBackends& GetWindowBackends() { return g_backends; }

}  // namespace hl
