#include "Board/LookAtCamera.h"
#include "engine/content/FieldVisitor.h"

void LookAtCamera::Update() {}
