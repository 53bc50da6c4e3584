#include "SanitizerLeaks.h"

#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

// What system libraries keep at exit, which is not the game's to free: the
// D-Bus connection of the desktop's session.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace huelink {

void KeepDriversLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                // Loaded already: this only marks it never to be unloaded.
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

}  // namespace huelink

#else

namespace huelink {

void KeepDriversLoaded() {}

}  // namespace huelink

#endif
