/*
 * Names the step's values for field visitors; TutorialController reads the message and positions
 * once the step is instantiated.
 */
#include "Tutorial/TutorialStep.h"

#include "engine/content/FieldVisitor.h"

namespace huelink {

void TutorialStep::Fields(hl::FieldVisitor& visitor) {
    visitor.Field("stepIndex", stepIndex);
    visitor.Field("startPosition", startPosition);
    visitor.Field("endPosition", endPosition);
    visitor.Field("message", message);
}

}  // namespace huelink
