#include "engine/scene/Ref.h"

namespace hl {

void ThrowNullReference(bool hadTarget) {
    if (hadTarget) {
        throw NullReferenceError("reference used after its scene was unloaded");
    }
    throw NullReferenceError("empty reference used");
}

}  // namespace hl
