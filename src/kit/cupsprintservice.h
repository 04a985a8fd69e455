#pragma once
#include <memory>

#include "kit/printservice.h"

namespace kit {

// The print service through libcups: the server of CUPS_SERVER (or the
// client.conf default), one connection per call.
std::shared_ptr<PrintService> makeCupsPrintService();

}  // namespace kit
