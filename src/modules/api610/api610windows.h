#pragma once
// The pump nozzle load windows: the input window Eqptloads, the results
// window apipumpout and the user allowables window apioutrange. Eqptloads
// keeps the local-load labels current through translocal, checks Execute's
// input and runs the evaluation onto apipumpout.
#include <QString>
#include <array>

#include "kit/ui/forms.h"
#include "modules/api610/api610calc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class Canvas;
class OptionButton;
class PictureBox;
}  // namespace kit

class Eqptloads : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Eqptloads";
  Eqptloads();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;

  Q_INVOKABLE void Cmdcalc_Click();
  Q_INVOKABLE void Cmdclear_Click();
  // The report, run by the print-title dialog's Print.
  Q_INVOKABLE void apihardcopy();
  // The evaluation: allowables, F.1.2 or F.2, results window shown.
  void calcapipump();
  void translocal();
  // The results go: the results window emptied and hidden, Print off.
  void resetResults();
  // Everything the evaluation reads (sizes, loads, vectors, factor, units,
  // arrangement and axes), as one text: the user-allowables window answers
  // only for the case it was opened for.
  QString caseKey() const;
  const QString& allowablesOpenedFor() const { return allowablesFor_; }

  api610::Entered entered() const;
  api610::Arrangement arrangement() const;
  const api610::Result& lastResult() const { return result_; }

  // Diagrams of the five arrangements and the global axes.
  static void drawArrangement(kit::Canvas& c, api610::Arrangement a);
  static void drawGlobalAxes(kit::Canvas& c);

  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9, *Frame10, *Frame11;
  kit::OptionButton *Optsi, *Opteng, *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7,
      *Option8, *Option9, *Option10, *Option11;
  kit::PictureBox *Picfrontsuct, *Picsideside, *Pictoptop, *Picvertfixed, *Picvertpipe, *Picture1;
  QLabel *Label1, *Label14, *Label15, *Label16, *Label41, *Label37, *Label39, *Label17, *Globalnote, *lblfilename;
  QLabel *defsucallws, *defdisallws, *titl1tr, *titl2tr;
  QLineEdit *suciso, *sucdp, *sucnb, *disiso, *disdp, *disnb, *apifac;
  std::array<QLineEdit*, 18> entries{};  // fxsuc .. vecsucz, fxdis .. vecdisz (api610::kEntryFields)
  std::array<QLabel*, 18> locals{};      // suclocfx .. veclsz, dislocfx .. vecldz
  std::array<QLabel*, 20> transfer{};    // userinsfx .. userindmr, nssucodtr .. nsdiswttr
  QPushButton *Cmdcalc, *calc, *Command1, *Cmdread, *Cmdsave, *Command2, *Cmdclear;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void buildControls();
  void connectHandlers();
  void fieldChanged(QLineEdit* f, bool load);
  void units(bool si);
  void arrangementClick(api610::Arrangement a);
  void planeClick();
  void directionClick();
  void globalClick();
  void localClick();
  void setglobal();
  void setlocal();
  void clearaxis();
  void enableinput(bool on);
  void killinputloads();
  void clearlocals();
  void clearvals();
  void unloadOthers();
  // An input the evaluation reads changed: the results go, and an open
  // user-allowables window closes, what it holds kept for the next Execute.
  void inputChanged();
  void closeAllowables();

  api610::Result result_;
  QString allowablesFor_;
};

void registerApi610Record();

class apipumpout : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "apipumpout";
  apipumpout();
  void formLoad() override;
  // Closed, it takes its results from the input window: nothing prints them.
  void formUnload() override;
  // Arranges groups, unit captions and row titles from the input window's
  // units, arrangement and allowable flags, on every activation.
  void formActivate() override;
  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5;
  QPushButton *commCheck, *Command1;
};

class apioutrange : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "apioutrange";
  apioutrange();
  void formLoad() override;
  Q_INVOKABLE void Command1_Click();
  // The twenty fields in the order of Eqptloads::transfer.
  std::array<QLineEdit*, 20> fields{};
  QGroupBox *Frame1, *Frame3, *Frsuc, *Frdis;
  QPushButton *Command1, *Command2;

 private:
  // Groups, height and buttons by arrangement and flags, unit captions, then
  // the allowables from the transfer labels.
  void arrange();
};
