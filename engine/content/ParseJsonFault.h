#pragma once

#include <string>

namespace hl {

// Throws ContentError saying why `text` of content file `label` is not
// content JSON, in the JSON library's words and with the field where its
// parser stopped. Returns when the library reads the text without a fault.
void ThrowJsonFault(const std::string& label, const std::string& text);

}  // namespace hl
