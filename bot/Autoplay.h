#pragma once

#include <cstdint>
#include <iosfwd>

namespace huelink {

// Plays `levels` levels from the stored level on the fixed frame step, with
// the scripted pointer as a finger would: drags block groups onto tile
// groups, taps the box, buys a bonus box when it can pay, gives up when
// nothing is left. One line per level on `out`, then a summary. Returns the
// exit status: 0 when it ran, 1 when the game got stuck.
int Autoplay(int levels, std::uint32_t seed, std::ostream& out);

}  // namespace huelink
