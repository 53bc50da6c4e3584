#pragma once

namespace huelink {

// Registers the board's and the deck's component types and the enums that
// their content uses (ColorType, OrientationType, Text3DType).
void RegisterBoardTypes();

}  // namespace huelink
