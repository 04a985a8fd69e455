#pragma once
// The pressure component windows: the input window Varicomp (line blind,
// elliptical cap, mitre bend; a concentric reducer from a data file), the
// two mitre results windows and the reducer results window. Varicomp reads
// its fields, runs componentscalc and applies componentscaptionscalc's
// sheets.
#include <QString>
#include <vector>

#include "kit/ui/forms.h"
#include "modules/components/componentscalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class OptionButton;
class PictureBox;
}  // namespace kit

class Varicomp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Varicomp";
  Varicomp();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;
  void formUnload() override;

  // Handlers, run by their controls, by code and by the data file's reader.
  Q_INVOKABLE void cmdblind_Click();
  Q_INVOKABLE void Cmdcap_Click();
  Q_INVOKABLE void cmdmitre_Click();
  Q_INVOKABLE void Cmdred_Click();
  Q_INVOKABLE void Command2_Click();  // Clear
  Q_INVOKABLE void Command7_Click();  // Execute
  Q_INVOKABLE void Command6_Click();  // Print
  Q_INVOKABLE void Optasme_Click();
  Q_INVOKABLE void Optcen_Click();
  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Opteng_Click();
  Q_INVOKABLE void Option1_Click();
  Q_INVOKABLE void Option3_Click();
  Q_INVOKABLE void Option4_Click();
  Q_INVOKABLE void Option5_Click();
  Q_INVOKABLE void Option6_Click();
  Q_INVOKABLE void Option7_Click();
  Q_INVOKABLE void Option2_Click();
  Q_INVOKABLE void Option8_Click();
  Q_INVOKABLE void Command10_Click();
  Q_INVOKABLE void Cmdrf_Click();
  void changepic();
  void killvals();
  void killresults();
  void killtype();
  void dotitle();

  // The data file's reader keeps the inputs while it fires the component
  // buttons.
  void setLoading(bool on) { loading_ = on; }
  components::Component component() const;
  components::Entered entered() const;

  // The reports (Print).
  void hardcopyblind();
  void hardcopycap();
  void hardcopymitre();
  void hardcopyred();

  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame10, *Frame11,
      *Frame12, *Framecommon, *Framered, *Frametolbig;
  kit::OptionButton *Optasme, *Optcen, *Optsi, *opteng, *Option1, *Option2, *Option3, *Option4, *Option5,
      *Option6, *Option7, *Option8, *Option9, *Option10;
  QLabel *activebutton, *comptype, *filename, *Label62;
  QLineEdit *titl1, *titl2;
  QLineEdit *dhin, *thin, *ehin, *shin, *tolhin, *pin, *win, *bradin, *bangin, *mitrin, *ttin, *etin, *stin,
      *toltin, *dsin, *tsin, *esin, *ssin, *tolsin, *cain, *lentin, *largei, *largea, *largey, *smalli, *smalla,
      *smally, *largedist, *smalldist, *conedist, *ymodl, *ymodt, *ymods, *ringstr, *ringmod, *axforces;
  QPushButton *cmdblind, *Cmdcap, *cmdmitre, *Cmdred, *Command2, *Command4, *Command5, *Command6, *Command7,
      *Command8, *Command9, *Command10, *Command11, *Cmdrf, *calc;
  kit::PictureBox *Picb313blind, *Picb313cap, *Picb313mitre, *Piccenmitre, *picb313red, *Picture1, *Picture2,
      *Picture3, *Picstiffener;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void buildControls();
  void connectHandlers();
  // Every field's kind and units, which follow the component, the unit
  // system and the tolerance options.
  void declareRanges();
  void choose(components::Component c);
  void fieldChanged(QLineEdit* box);
  void unitHandler(bool si);
  QLabel* label(const char* name) const;
  std::vector<QLineEdit*> fieldList() const;

  bool loading_ = false;
};

// The mitre results windows: one layout, two names and captions.
class MitreOut : public kit::Form {
  Q_OBJECT
 public:
  MitreOut(const char* name, bool cen);
  void formLoad() override;
  // Closed, it takes its results from the input window: nothing prints them.
  void formUnload() override;
  QPushButton* Command1;

 private:
  bool cen_;
};

class b313mitreout : public MitreOut {
  Q_OBJECT
 public:
  static constexpr const char* kName = "b313mitreout";
  b313mitreout() : MitreOut(kName, false) {}
};

class cenmitreout : public MitreOut {
  Q_OBJECT
 public:
  static constexpr const char* kName = "cenmitreout";
  cenmitreout() : MitreOut(kName, true) {}
};

class b313redout : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "b313redout";
  b313redout();
  void formLoad() override;
  // Closed, it takes its results from the input window: nothing prints them.
  void formUnload() override;
  QPushButton* Command1;
};
