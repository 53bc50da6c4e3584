#include "UI/FooterController.h"

void FooterController::RefreshCounts() {}
