/*
 * Binds the outline's colour and pixel width to their content names.
 */
#include "engine/graphics/Outline.h"

#include "engine/content/FieldVisitor.h"

namespace hl {

void Outline::Fields(FieldVisitor& visitor) {
    visitor.Color("color", color);
    visitor.Field("width", width);
}

}  // namespace hl
