/*
 * Binds the light's two colours and its intensity to their content field names.
 */
#include "engine/graphics/Light.h"

#include "engine/content/FieldVisitor.h"

namespace hl {

void Light::Fields(FieldVisitor& visitor) {
    visitor.Color("color", color);
    visitor.Field("intensity", intensity);
    visitor.Color("ambient", ambient);
}

}  // namespace hl
