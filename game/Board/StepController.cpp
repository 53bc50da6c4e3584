#include "Board/StepController.h"
#include "engine/content/FieldVisitor.h"

