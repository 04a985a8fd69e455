#pragma once
#include <QPointer>
#include <functional>

#include "kit/ui/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The print-title dialog: takes two title lines for the five modules that
// ask for them, hands them to the module (by the tag in `source`) and starts
// the module's report routine.
//
// It prints the results the module's print button stands for, so it lives no
// longer than they do: the module greys that button whenever its results go
// (an input, option or unit changed, Clear, a file read) and the button goes
// with the module window; either closes the dialog at once. Its Print can
// therefore never put the inputs shown now beside results of others.
class Printdata : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Printdata";
  Printdata();
  void formLoad() override;

  // The module's print button `button` asks for the dialog for `tag`: loaded
  // with the module's titles and shown, or, open for that tag already,
  // brought forward as it stands (titles typed in it kept). The module keeps
  // the titles typed here for its next dialog, whichever way this one
  // closes: in its title labels, or, where it has none (the pipe data
  // window), on its window while that is loaded. A module that has kept none
  // gets the dialog's own ("Project / Description:"); the window opens with
  // the first title selected, so a typed title replaces it.
  static Printdata* open(const QString& tag, QWidget* button);
  // Print runs the module window's report routine (pipedata::Hardcopy,
  // Eqptloads::apihardcopy, compressor / Supports / teedesign::Hardcopy, as
  // a slot or Q_INVOKABLE); a module may register a routine under its tag
  // ("pipedata", "apipump", "nemacalc", "supports", "teedesign") instead.
  static void setReport(const QString& tag, std::function<void()> report);

  // The dialog's field (its prompt, "Title line 1" or "Title line 2") whose
  // text the label `label` of the module window `window` keeps; empty for a
  // label that keeps no title.
  static QString titleFieldOf(const QString& window, const QString& label);

  QLineEdit* Txttitl1() const { return txttitl1_; }
  QLineEdit* txttitl2() const { return txttitl2_; }
  QString source() const;
  void setSource(const QString& tag);

  void Command1_Click();  // Print
  void Command2_Click();  // Cancel

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // The module window of the current tag (null when not loaded) and its two
  // title labels (null where it has none).
  kit::Form* moduleWindow() const;
  std::pair<QLabel*, QLabel*> titleLabels() const;
  void titlesFromModule();
  void titlesToModule();
  // Follows `button`: greyed, hidden with its window or destroyed, it
  // closes the dialog.
  void watch(QWidget* button);
  void closeWithResults();

  QLineEdit* txttitl1_;
  QLineEdit* txttitl2_;
  QLabel* source_;
  QPushButton* print_;
  QPushButton* cancel_;
  QPointer<QWidget> button_;
};
