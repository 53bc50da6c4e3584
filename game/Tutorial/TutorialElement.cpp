/*
 * Hands the element's step index to field visitors by name.
 */
#include "Tutorial/TutorialElement.h"

#include "engine/content/FieldVisitor.h"

namespace huelink {

void TutorialElement::Fields(hl::FieldVisitor& visitor) { visitor.Field("stepIndex", stepIndex); }

}  // namespace huelink
