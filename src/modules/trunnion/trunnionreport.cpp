// The trunnion report: one page read back from the input window and the
// results window; nothing is recomputed.
#include "app/reportpage.h"
#include "modules/trunnion/trunnionwindows.h"

void ArtY5000::Hardcopy() {
  app::runReport([] {
    app::startReportPage(QStringLiteral("TRUNNION"));
    app::endReportPage();
  });
}
