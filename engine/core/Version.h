#pragma once

namespace hl {

// The application's product name and version, fixed by the build.
const char* ProductName();
const char* ProductVersion();

}  // namespace hl
