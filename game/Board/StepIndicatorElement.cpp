/*
 * Turns on an element's mark and exposes its index and mark as named fields.
 */
#include "Board/StepIndicatorElement.h"

#include "engine/content/FieldVisitor.h"

namespace huelink {

void StepIndicatorElement::Validate() {
    if (content) {
        content->SetActive(true);
    }
}

void StepIndicatorElement::Fields(hl::FieldVisitor& v) {
    v.Field("index", index);
    v.Field("content", content);
}

}  // namespace huelink
