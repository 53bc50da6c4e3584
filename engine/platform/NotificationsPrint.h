#pragma once

#include <ostream>

#include "engine/platform/Notifications.h"

namespace hl {

// Writes the channels, then the scheduled notifications by fire time, one
// tab-separated line each:
//   channel<TAB>id<TAB>name<TAB>description
//   scheduled<TAB>YYYY-MM-DDTHH:MM:SS<TAB>channel id<TAB>title<TAB>text
// Texts are escaped (EscapeText), so that each stays on its line and field.
void PrintNotifications(std::ostream& out, const NotificationCenter& center);

// The same for the process-wide service.
void PrintNotifications(std::ostream& out);

}  // namespace hl
