#pragma once
// What the narrow-face flange reports read: the cells, labels, options and
// check boxes of the flange design window (by control name) and the result
// captions of the results windows asmeout1 / asmeout2 (by label name). The
// reports never write an input: they write back only the bolt-spacing
// captions of the value display, and the full-face reports put "0.00" or
// "0.0" into input cells that are empty (fillEmpty).
#include <QMap>
#include <QSet>
#include <QString>

#include "flange/calc/flangecaptionscalc.h"
#include "kit/ui/forms.h"

namespace flange {

class ReportSource {
 public:
  virtual ~ReportSource() = default;
  // Text of a text box or caption of a label of the flange design window.
  virtual QString text(const QString& control) const = 0;
  // An option button chosen or a check box checked.
  virtual bool chosen(const QString& control) const = 0;
  // A result caption of asmeout1 (Win::Out1) or asmeout2 (Win::Out2).
  virtual QString caption(const QString& window, const QString& label) const = 0;
  // Whether the caption shows in red: the results window's mark of a stress
  // past its allowable, decided by the calculation on unrounded values.
  virtual bool red(const QString& window, const QString& label) const = 0;
  // What the run shown decided on its unrounded numbers: the notes are
  // taken on these, never on the captions read back.
  virtual FlangeFindings findings() const = 0;
  // A caption of the value display "check"; the reports copy the
  // bolt-spacing captions there and read nothing back.
  virtual void setValueDisplay(const QString& label, const QString& text) { (void)label, (void)text; }
  // Writes `text` into an input cell of the design window that is empty; a
  // cell holding anything is left as the user made it. The fill is not an
  // edit: the results stay current.
  virtual void fillEmpty(const QString& control, const QString& text) = 0;
  // The run it reads is no longer shown: nothing may be printed from it.
  virtual bool gone() const { return false; }

  QString out1(const QString& label) const { return caption(Win::Out1, label); }
  QString out2(const QString& label) const { return caption(Win::Out2, label); }
};

// The captions of a calculation and the design window's cells held as data:
// the reports printed straight from a calculation result, without windows.
class SheetSource : public ReportSource {
 public:
  // A box of the case as its design reads it (flange/calc/designboxescalc.h).
  QString text(const QString& control) const override;
  bool chosen(const QString& control) const override { return options.contains(control); }
  QString caption(const QString& window, const QString& label) const override;
  bool red(const QString& window, const QString& label) const override {
    return sheet.colorOf(window, label) == kit::kRed;
  }
  FlangeFindings findings() const override { return found; }
  // The captions and findings of a calculation.
  void setResult(const FlangeResult& r) {
    sheet = r.sheet;
    found = r.found;
  }

  // Chooses the options and check boxes of a flange case (type, facing,
  // code, load case, units, external loads, bolt spacing correction).
  void setCase(const FlangeInput& in);

  QMap<QString, QString> texts;
  QSet<QString> options;
  CaptionSheet sheet;
  FlangeFindings found;
  // Captions a calculation does not write (the weights of the section
  // drawing, design-time texts); the sheet wins where both hold one.
  QMap<QString, QMap<QString, QString>> extra;  // window -> label -> caption
  QMap<QString, QString> valueDisplay;
  void setValueDisplay(const QString& label, const QString& t) override { valueDisplay[label] = t; }
  void fillEmpty(const QString& control, const QString& t) override {
    if (texts.value(control).isEmpty()) texts[control] = t;
  }
};

// The windows of a results run read by control name: the design window
// Flangeinput1 (each box as the design chosen reads it), the results window
// asmeout1 showing the run and the windows opened from it (asmeout2, ...).
// Once the run is closed (or its window kept for loading again) it is gone:
// every caption reads empty and nothing may be printed.
class WindowSource : public ReportSource {
 public:
  explicit WindowSource(const kit::Run& results = {}) : results_(results) {}
  bool gone() const override { return !results_.live(); }
  QString text(const QString& control) const override;
  bool chosen(const QString& control) const override;
  QString caption(const QString& window, const QString& label) const override;
  bool red(const QString& window, const QString& label) const override;
  // Those asmeout1 keeps of the run it shows; none while it is not loaded.
  FlangeFindings findings() const override;
  void setValueDisplay(const QString& label, const QString& text) override;
  void fillEmpty(const QString& control, const QString& text) override;

 private:
  kit::Run results_;
};

}  // namespace flange
