#pragma once
// The maker's library's diagnostic lines (the board, the pop-ups, the rate prompt, the web pages):
// printed only while the library is in development mode with its log switch on.
#include "foundation/Log.h"

namespace pello::DevelopmentLog {
bool enabled();
void line(const char* format, ...) PELLO_PRINTF(1, 2);
} // namespace pello::DevelopmentLog
