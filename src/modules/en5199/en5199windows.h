#pragma once
// The EN ISO 5199 pump nozzle load window PumpEN5199: pump class and type
// diagram, material, global or local axes, nozzle sizes, loads and pump body
// data in; allowables, resultants and the Annex B verdicts out, on the same
// window. State lives in hidden labels (lblpumptype, lblpumptypetemp, picid)
// as the data file stores it.
#include <QString>
#include <array>

#include "kit/ui/forms.h"
#include "modules/en5199/en5199calc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class Canvas;
class OptionButton;
class PictureBox;
}  // namespace kit

class PumpEN5199 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "PumpEN5199";
  PumpEN5199();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;

  Q_INVOKABLE void Comexecute_Click();
  Q_INVOKABLE void Command1_Click();  // Clear
  Q_INVOKABLE void Hardcopy();
  // Handlers the data file reader runs (each safe to run twice).
  void classClick(en5199::PumpClass c);
  void Optglobal_Click();
  void Optlocal_Click();
  void shaftClick();
  void plotconfirmed();
  void getmaxmin();
  void dodatainput();
  // The DN note stands over the discharge row captions it replaces.
  void showDnNote(bool on);
  void doaxes();
  // The twelve loads as typed in the local axes (none before a class and an
  // axis system are chosen).
  std::optional<en5199::Loads> typedLocal() const;
  void killvals();
  void killresults();
  void showConfirmed(const QString& name);

  en5199::PumpClass pumpClass() const;
  const en5199::Result& lastResult() const { return result_; }
  // Whether a result label carries the assessment's red.
  static bool isRed(const QLabel* l);

  // The drawings: the 13 pump types and the global axes symbol.
  static void drawDiagram(kit::Canvas& c, const en5199::Diagram& d);
  static void drawGlobalAxes(kit::Canvas& c);

  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame6, *Frame7, *Frameselaxis, *frameglobal, *Frameaxis,
      *Framenozdata, *Frameinput, *Framesuc, *Framedis;
  kit::OptionButton *Optsi, *Optsteel, *Optiron, *Optglobal, *Optlocal, *Optshaftx, *Optshaftz;
  std::array<kit::OptionButton*, 7> classes{};  // Option1 .. Option7
  std::array<kit::PictureBox*, 13> diagrams{};  // in the order of en5199::kDiagrams
  kit::PictureBox *Picfinal, *Picture1;
  QLabel *Lbllimits, *filename, *Lblnbwarn, *Lblnozsize, *LblnozloadS, *LblnozloadD, *B44CHECK;
  QLabel *lblpumptype, *lblpumptypetemp, *picid, *Label22, *Label23, *Label24, *lblpumptypefinal, *minnoz, *maxnoz;
  QLabel *Label5, *Label49, *Label50;
  QLineEdit *titl1, *titl2, *dps, *dpd, *nbs, *nbd, *Ec, *Eh, *loadfactor;
  std::array<QLineEdit*, 12> loads{};   // glfxs .. glmzs, glfxd .. glmzd
  std::array<QLabel*, 12> locals{};     // lcfxs .. lcmzs, lcfxd .. lcmzd
  std::array<QLabel*, 16> allow{};      // allowfxs allowfys allowfzs allsumfs allowmxs .. allsumms, then discharge
  std::array<QLabel*, 4> resultants{};  // sucfr sucmr disfr dismr
  QPushButton *Command5, *Comexecute, *Commprint, *Command2, *Command3, *Command6, *Command1, *Command4;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void buildControls();
  void connectHandlers();
  void fieldChanged(QLineEdit* f);
  void diagramClick(int index);
  void clearplots();
  void clearbuttons();
  void killgloballocal();
  void getmaterial();
  void checknozzlesize();
  void checknozlimits();
  void docalc();
  bool presentSuction() const;

  QString stdnozzle_, nozoutofrange_;
  double dnmin_ = 0;
  int dnmax_ = 0;
  en5199::Result result_;
};

void registerEn5199Record();
