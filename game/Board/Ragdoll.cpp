#include "Board/Ragdoll.h"
#include "engine/content/FieldVisitor.h"

void Ragdoll::Start() {}
