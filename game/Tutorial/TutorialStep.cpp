#include "Tutorial/TutorialStep.h"

#include "engine/content/FieldVisitor.h"

void TutorialStep::Fields(hl::FieldVisitor& visitor) {
    visitor.Field("stepIndex", stepIndex);
    visitor.Field("startPosition", startPosition);
    visitor.Field("endPosition", endPosition);
    visitor.Field("message", message);
}
