/*
 * Binds the label's text, font size, colour and camera-facing switch to their content names.
 */
#include "engine/graphics/TextMesh.h"

#include "engine/content/FieldVisitor.h"

namespace hl {

void TextMesh::Fields(FieldVisitor& visitor) {
    visitor.Field("text", text);
    visitor.Field("fontSize", fontSize);
    visitor.Color("color", color);
    visitor.Field("faceCamera", faceCamera);
}

}  // namespace hl
