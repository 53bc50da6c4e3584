#pragma once

namespace huelink {

// Which passes through the loop a design variant serves.
enum class DesignPass {
    FIRST_PASS,    // loop levels 1 to 9 while the stored level equals the loop level
    LATER_PASSES,  // loop levels 1 to 9 on every later pass
    EVERY_PASS,    // loop levels 10 to 15
};

}  // namespace huelink
