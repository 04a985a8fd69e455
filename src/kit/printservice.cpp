#include "kit/printservice.h"

#ifdef KARVELL_HAVE_CUPS
#include "kit/cupsprintservice.h"
#endif

namespace kit {
namespace {
// A build without a print service: every report is offered as a PDF file.
class NoPrintService : public PrintService {
 public:
  PrinterLookup findDefault(Paper) override {
    return {PrinterLookup::State::NoPrinter, {}, {}, std::nullopt};
  }
  JobResult submit(const QString&, const QString&, const QString&, Paper,
                   const std::atomic_bool&) override {
    return {false, 0, QStringLiteral("this program was built without a print service")};
  }
};

std::shared_ptr<PrintService>& current() {
  static std::shared_ptr<PrintService> s = systemPrintService();
  return s;
}
}  // namespace

std::shared_ptr<PrintService> systemPrintService() {
#ifdef KARVELL_HAVE_CUPS
  return makeCupsPrintService();
#else
  return noPrintService();
#endif
}

std::shared_ptr<PrintService> noPrintService() { return std::make_shared<NoPrintService>(); }

std::shared_ptr<PrintService> printService() { return current(); }
void setPrintService(std::shared_ptr<PrintService> service) {
  current() = service ? std::move(service) : systemPrintService();
}

const char* mediaName(Paper paper) {
  switch (paper) {
    case Paper::Letter: return "na_letter_8.5x11in";
    case Paper::Quarto: return "na_quarto_8.5x10.83in";
    case Paper::A4: break;
  }
  return "iso_a4_210x297mm";
}

}  // namespace kit
