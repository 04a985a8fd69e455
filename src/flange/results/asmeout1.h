#pragma once
#include <QString>
#include <optional>

#include "flange/calc/asmeflangecalc.h"
#include "flange/calc/flangecaptionscalc.h"
#include "flange/results/sectionplotview.h"
#include "kit/ui/forms.h"

class QLabel;
class QPushButton;
class QGroupBox;

// Unit captions of the input window for the calculated case.
struct FlangeUnitTexts {
  QString length, pressure, area;
  static FlangeUnitTexts defaults(bool si);
};

// "Flange Design Results": the calculation's captions, verdict and the
// buttons to the intermediate data, matching blind, alternative loads, print.
class asmeout1 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "asmeout1";
  asmeout1();

  void formLoad() override;
  bool queryUnload(CloseReason) override;

  // Load-time set-up for the flange case: result frame, hidden rows, factor
  // captions of asmeout2 and the unit captions (outputdata).
  void arrange(const flange::FlangeInput& flangeCase, const FlangeUnitTexts& units);
  const flange::FlangeInput& flangeCase() const { return run_.flangeCase; }
  // What the run shown decided on its unrounded numbers: the reports' notes,
  // the warnings window and the shape-factor graphs take these, never the
  // captions read back.
  void keepFindings(const flange::FlangeFindings& found) { run_.found = found; }
  const flange::FlangeFindings& findings() const { return run_.found; }
  // The mating flange's reference data of the run shown, from the flange
  // calculation, for the matching blind. (Made at each Execute, unread
  // unless the blind is asked for, the blind window cost the run about 2 ms.)
  void keepBlindReference(const kit::CaptionSheet::Labels& data) { run_.blindReference = data; }
  const kit::CaptionSheet::Labels& blindReference() const { return run_.blindReference; }

  // Unloads the results window and every window opened from it (warnings,
  // print, intermediate data, Appendix Y factors, alternative loads, matching
  // blind, shape graphs) and the value displays the run wrote, and nothing
  // else: the design window's cells, their colours and its focus stay as
  // they are. An input or option change after Execute closes them so: a
  // verdict belongs to the input it came from.
  static void closeWithCompanions();

  // "Return to Input": closeWithCompanions, then the design window redrawn.
  void Command1_Click();
  void Command2_Click();  // Intermediate Data
  void Command3_Click();  // Matching Blind
  void Command4_Click();  // PRINT
  void comaltmom_Click();  // Alt. External loads

  // The frame of results shown for the case (the stresses or thicknesses).
  QWidget* resultsTable() const;

  // The scale drawings the last arrange drew (none without a design window).
  const std::optional<flange::ScaleDrawings>& scaleDrawings() const { return run_.drawings; }

 public slots:
  // Page 2 of the printed report: the scale section and end view with their
  // notes on the page being printed, ending the document.
  void scaleplots();

 public:
  // Mailboxes of the printed report: which window completes page 2
  // ("copyplots" or "blind") and the page being printed.
  QLabel *p2source, *pagenum;

 private:
  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
  QPushButton *Command1, *Command2, *Command3, *Command4, *comaltmom;
  // What a run keeps beside the controls, put back whole as the window is
  // loaded again for another run.
  struct Run {
    std::optional<flange::ScaleDrawings> drawings;
    flange::FlangeInput flangeCase;
    flange::FlangeFindings found;
    kit::CaptionSheet::Labels blindReference;
    bool closing = false;
  };
  Run run_;
  void clearRunState() override { run_ = Run{}; }
};
