#include "Board/LinkController.h"
#include "Board/TileController.h"
#include "engine/content/FieldVisitor.h"
#include "engine/graphics/MeshRenderer.h"

void LinkController::Awake() {}
void LinkController::Start() {}

void LinkController::Fields(hl::FieldVisitor& v) {
    v.Field("tile1", tile1);
    v.Field("tile2", tile2);
    v.Field("fill", fill);
    v.Field("background", background);
}
