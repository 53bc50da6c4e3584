#pragma once

#include "engine/core/EscapeText.h"

namespace huelink {

// The app's listings and messages escape text as the engine does.
using hl::EscapeForMessage;
using hl::EscapeText;

}  // namespace huelink
