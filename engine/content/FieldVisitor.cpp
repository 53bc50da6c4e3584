/*
 * Reads the value through the visitor's own typed method first, then checks what that left and
 * reports a value outside the inclusive range through Refuse, which does nothing unless
 * overridden; nothing is clamped.
 */
#include "engine/content/FieldVisitor.h"

#include <sstream>

namespace hl {

namespace {

template <class T>
std::string RangeText(const T min, const T max) {
    std::ostringstream text;
    text << "must be from " << min << " to " << max;
    return text.str();
}

}  // namespace

void FieldVisitor::Field(const char* name, int& value, const int min, const int max) {
    IntField(name, value);
    if (value < min || value > max) {
        Refuse(name, RangeText(min, max) + ", got " + std::to_string(value));
    }
}

void FieldVisitor::Field(const char* name, float& value, const float min, const float max) {
    FloatField(name, value);
    // Negated so that NaN, for which both comparisons are false, is reported too.
    if (!(value >= min && value <= max)) {
        std::ostringstream got;
        got << value;
        Refuse(name, RangeText(min, max) + ", got " + got.str());
    }
}

void FieldVisitor::Field(const char* name, glm::vec3& value, const float min, const float max) {
    VectorField(name, &value.x, 3);
    for (int i = 0; i < 3; ++i) {
        if (!(value[i] >= min && value[i] <= max)) {
            std::ostringstream got;
            got << "[" << value.x << ", " << value.y << ", " << value.z << "]";
            Refuse(name, "each component " + RangeText(min, max) + ", got " + got.str());
            // One report covers the whole vector, even with several components out of range.
            return;
        }
    }
}

}  // namespace hl
