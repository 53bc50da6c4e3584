/*
 * Gives the lower-case name of an entry kind, or "int" for a value outside the enum.
 */
#include "engine/platform/KeyValueEntry.h"

namespace hl {

const char* KeyValueEntry::KindName(const Kind kind) {
    switch (kind) {
    case Kind::INT: return "int";
    case Kind::FLOAT: return "float";
    case Kind::STRING: return "string";
    }
    return "int";
}

}  // namespace hl
