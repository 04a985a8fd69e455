#pragma once
// "Printed Output Processor": prints the report of the flange case, one page
// ("Hard Copy Text") or two ("Copy Plots and Text": page 1, then page 2 with
// the input data, the key diagram and either the scale drawings or the
// matching blind report). The report routine is chosen from the case options
// of the flange design window; routines of other flange families plug in
// with registerFlangeReport.
#include <functional>
#include <memory>

#include "flange/reports/narrowfacereport.h"
#include "flange/reports/reportdispatch.h"
#include "kit/ui/forms.h"

class QLabel;
class QPushButton;
namespace kit {
class PictureBox;
}

namespace flange {
using ReportRoutine = std::function<void(ReportSource&, const PrintPass&, const KeyDiagramPrinter&)>;
// Routines of the flange families printed elsewhere (full face, EN 13445-3,
// ASME VIII-2). Hardcopy and hardcopyflat are built in.
void registerFlangeReport(FlangeReport r, ReportRoutine routine);
ReportRoutine flangeReport(FlangeReport r);
// What the user is told when the case has no printed report in this version
// ("" when it has one), said before anything is printed.
QString printRefusal(const CaseOptions& o);
}  // namespace flange

class copyplots : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "copyplots";
  copyplots();
  void formLoad() override;

  // The print window of the results `run`: it prints that run, from the
  // windows showing it, and closes with it.
  static copyplots* openFor(const kit::Run& run);

  // Where the reports read from; the loaded windows unless replaced.
  void setSource(std::shared_ptr<flange::ReportSource> src);
  flange::ReportSource& source() { return *src_; }

  // Prints the key diagram of the flange case with its top-left corner at
  // (x, y) of the page, twips.
  void doplot(double x, double y);

  QLabel* assemble() const { return assemble_; }
  QLabel* twopages() const { return twopages_; }
  QLabel* scaleplots() const { return scaleplots_; }

 public slots:
  void Command1_Click();  // Hard Copy Text
  void Command2_Click();  // Copy Plots and Text
  void Command3_Click();  // Cancel

 private:
  void showCase();
  // One printing pass; false when the case has no report.
  bool runPass(const QString& scaleplots, const QString& twopages, const QString& pagenum);
  void finishPageTwo();
  void printRequest(const std::function<void()>& request);

  std::shared_ptr<flange::ReportSource> src_;
  QPushButton* Command1_;
  QPushButton* Command2_;
  QPushButton* Command3_;
  QLabel* assemble_;
  QLabel* twopages_;
  QLabel* scaleplots_;
  kit::PictureBox* large_[5];
  kit::PictureBox* small_[5];
};
