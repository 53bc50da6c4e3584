#include "UI/PopupGlobalBonus.h"

void PopupGlobalBonus::Close() {}
