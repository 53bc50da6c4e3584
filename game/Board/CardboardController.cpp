#include "Board/CardboardController.h"
#include "engine/content/FieldVisitor.h"
#include "engine/graphics/TextMesh.h"

void CardboardController::Awake() {}

void CardboardController::Fields(hl::FieldVisitor& v) {
    v.Field("isBonusBox", isBonusBox);
    v.Field("boxModel", boxModel);
    v.Field("price", price);
    v.Field("countBonus", countBonus);
}
