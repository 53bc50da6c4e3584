#include "Board/CoinMove.h"
#include "engine/content/FieldVisitor.h"

void CoinMove::Awake() {}
void CoinMove::Start() {}
