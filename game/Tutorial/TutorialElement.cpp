#include "Tutorial/TutorialElement.h"

#include "engine/content/FieldVisitor.h"

void TutorialElement::Fields(hl::FieldVisitor& visitor) { visitor.Field("stepIndex", stepIndex); }
