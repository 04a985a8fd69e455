#pragma once
#include <QString>
#include <chrono>
#include <memory>

#include "kit/printservice.h"

namespace kit {

// The print service through libcups: `server` (a host or a local socket's
// path), else that of CUPS_SERVER or the client.conf default; one connection
// per call. Once a job is being released to the printer, each answer of the
// service must come within `answerWait` (tests shorten it).
std::shared_ptr<PrintService> makeCupsPrintService(const QString& server = {},
                                                   std::chrono::milliseconds answerWait = std::chrono::seconds(10));

}  // namespace kit
