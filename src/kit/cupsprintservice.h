#pragma once
#include <QString>
#include <memory>

#include "kit/printservice.h"

namespace kit {

// The print service through libcups: `server` (a host or a local socket's
// path), else that of CUPS_SERVER or the client.conf default; one connection
// per call.
std::shared_ptr<PrintService> makeCupsPrintService(const QString& server = {});

}  // namespace kit
