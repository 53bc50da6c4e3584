#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace layoutgen {

// Content JSON as people read it: objects one key a line, arrays of plain values on one line,
// numbers in their shortest form. The same value always gives the same text.
std::string WriteContentJson(const nlohmann::ordered_json& value);

}  // namespace layoutgen
