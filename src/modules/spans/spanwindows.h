#pragma once
// The pipe span windows: spanchart (span chart of up to twenty sizes, or one
// pocket-free sloping line), the hidden holder spanout (the size last
// calculated) and the help card Spanhelp with its displacement diagrams.
#include <QString>
#include <array>

#include "kit/ui/forms.h"
#include "modules/spans/spancalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class Canvas;
class OptionButton;
class PictureBox;
}  // namespace kit

class spanchart : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "spanchart";
  spanchart();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;

  // Handlers, run by their controls, by code and by the data file's reader.
  Q_INVOKABLE void clear_Click();
  Q_INVOKABLE void Command2_Click();
  Q_INVOKABLE void Command3_Click();
  Q_INVOKABLE void Optfix_Click() { killvals(); }
  Q_INVOKABLE void Optkel_Click() { killvals(); }
  Q_INVOKABLE void Optsim_Click() { killvals(); }
  Q_INVOKABLE void Opteng_Click() { unitHandler(false); }
  Q_INVOKABLE void Optsi_Click() { unitHandler(true); }
  Q_INVOKABLE void Option1_Click();
  Q_INVOKABLE void Option2_Click();
  Q_INVOKABLE void Command1_Click();  // the "Nominal" loader
  Q_INVOKABLE void Comexec_Click();
  // After a file is read: says which rows keep a diameter other than their
  // nominal size's (spans::diameterDiffersMessage).
  Q_INVOKABLE void tellDiametersOfOtherSizes();
  void killvals();

  // The fields as Execute reads them.
  spans::Entered entered() const;
  const spans::Chart& lastChart() const { return chart_; }

  // Reports: the span chart (after the question) and the sloping line.
  void printChart();
  void printSlope();

  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9;
  kit::OptionButton *Optsi, *Opteng, *Optsim, *Optkel, *Optfix, *Option1, *Option2;
  QLineEdit *titl1, *titl2;
  QLabel *filename, *calctype, *Label3, *Label90;
  QLabel* sizenote = nullptr;  // the rows whose Nom. Pipe is taken as the outside diameter
  std::array<QLineEdit*, spans::kRows> Pin{}, Din{}, Tin{};
  QLineEdit *pipspec, *pipename, *pipedensin, *corin, *tolin, *stressin, *modin, *liqdensin, *insulname,
      *insuldensin, *insulthkin, *cladname, *claddensin, *cladthkin, *dimlin, *dimbin, *deflin;
  QLineEdit *slpdo, *slwt, *slope;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Comexec, *Clear,
      *hardcopyslope;

 private:
  void buildControls();
  void connectHandlers();
  void fieldChanged(QLineEdit* box);
  void nominalChanged(int k);
  void showSizeNote();
  std::array<QString, spans::kRows> rowTexts(const std::array<QLineEdit*, spans::kRows>& fields) const;
  void unitHandler(bool si);
  void showSlopeCells(bool option2);
  void dospancalc();
  void doslopecalc();
  // Refuses the run: a stop's reason named by its field, or by the one of
  // `among` typed last (else `focus`), the cursor in it.
  void refuse(const QString& text, const QString& focus, const QStringList& among);
  bool si() const;

  spans::Chart chart_;
  spans::Entered chartInput_;
};

// The size last calculated, never shown.
class spanout : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "spanout";
  spanout();
  QPushButton* Command1;
};

class Spanhelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Spanhelp";
  Spanhelp();
  void formLoad() override;
  // The displacement diagrams: fixed ends, simply supported, self-draining slope.
  static void drawDiagrams(kit::Canvas& c);
  QGroupBox* Frame1;
  kit::PictureBox* Picture1;
  QPushButton *Command1, *Command2, *Command3;
};
