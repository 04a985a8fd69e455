#include "kit/printservice.h"

#ifdef KARVELL_HAVE_CUPS
#include "kit/cupsprintservice.h"
#endif

namespace kit {
namespace {
const QString kBuiltWithout = QStringLiteral("this program was built without printing");

// No printer: every report is offered as a PDF file. `builtWithout` says why
// in a build without libcups (configured with KARVELL_PRINTING=OFF), where
// "No printer is installed" would be untrue.
class NoPrintService : public PrintService {
 public:
  explicit NoPrintService(bool builtWithout) : builtWithout_(builtWithout) {}
  PrinterLookup findDefault(Paper) override {
    if (builtWithout_) return {PrinterLookup::State::NotBuilt, {}, {}, std::nullopt};
    return {PrinterLookup::State::NoPrinter, {}, {}, std::nullopt};
  }
  JobResult submit(const QString&, const QString&, const QString&, Paper, ServiceWait&) override {
    return {false, 0, kBuiltWithout};
  }

 private:
  bool builtWithout_;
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
  return std::make_shared<NoPrintService>(true);
#endif
}

std::shared_ptr<PrintService> noPrintService() { return std::make_shared<NoPrintService>(false); }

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
