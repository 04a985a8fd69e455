#pragma once
// The clamp connector input window: hubs, a two-segment clamp with two bolts
// per lug, the gasket, the loads and allowables, the derived dimensions
// filled in as the engineer types, the sketches with their dimension marks,
// Execute through the input checks to the Appendix 24 calculation, and the
// module's commands (help, open, save, calculator, clear).
#include <QString>
#include <QStringList>
#include <vector>

#include "kit/ui/forms.h"
#include "modules/clamp/clampcalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace kit {
class CheckBox;
class OptionButton;
class PictureBox;
}  // namespace kit

class clampconnin : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "clampconnin";
  // The file-name label before a save or a load.
  static constexpr const char* kNoFile = "filename";
  clampconnin();

  void formLoad() override;
  bool queryUnload(CloseReason) override;

  // Handlers, run by their controls, by the data file and by code.
  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Opteng_Click();
  Q_INVOKABLE void Optderdims_Click();
  Q_INVOKABLE void Optmatpipe_Click();
  Q_INVOKABLE void Comclear_Click();
  Q_INVOKABLE void getdims();
  Q_INVOKABLE void floorMu();
  void Command1_Click();
  void cleardims();
  void highlight();

  // Open's preparation, run once a good file has been read.
  void prepareLoad();

  // The inputs as the window holds them.
  clamp::ClampEntry entry() const;
  // The derived dimensions of the fields as they stand, unrounded beside
  // their captions.
  clamp::Basis basis() const;
  clamp::Dims derivedDims() const;
  bool si() const;
  // "" before the checks, "no" once a check or an answer stopped the run.
  QString proceed() const { return proceed_; }
  // Whether any input differs from what the results shown were computed from.
  bool changedSinceRun() const { return inputTexts() != runInputs_; }

  QGroupBox *Frame1, *Frame5, *Frameinput1, *Frame2, *Frame3, *Frame7, *Frame6, *Frame4;
  kit::OptionButton *Optsi, *Opteng, *Optmatpipe, *Optderdims, *Optprs, *Optcomb;
  kit::CheckBox* addequiv;
  QLineEdit *titline1, *titline2;
  QLabel *Label17, *Label2, *filename, *gotdata, *lsfromout, *Label25, *Label15, *Label18;
  QLineEdit *hubdo, *huba, *hubb, *hubn, *hubt, *hubh, *hubhn, *hubg0, *hubca, *hubmu, *hubphi, *hubsa, *hubso;
  QLabel *hubg1, *hubg2;
  QLineEdit *clpbc, *clpcw, *clpci, *clpla, *clplh, *clplc, *clpct, *clpsa, *clpso;
  QLineEdit *boltbd, *boltab, *boltn, *boltsa, *boltso, *gaskod, *gaskid, *gasky, *gaskm, *gasktg;
  QLineEdit *prs, *mb, *fa;
  QLabel *Label85, *Label22, *Label26, *Label28, *Label29, *Label49, *Label53, *Label3, *Label58, *Label59;
  QLabel *Label66, *Label67, *Label69, *Label70, *Label75, *Label77, *Label23, *Label80, *Label81, *Label83;
  QTabWidget* SSTab1;
  kit::PictureBox *Image1, *pichub, *picclm;
  QPushButton *Command1, *Comhelp, *Comopenfile, *comsave, *Comgetcalc, *Comclear;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  bool switchingUnits_ = false;  // a units switch is writing the boxes
  void buildControls();
  void closeCompanions();
  void buildSketches();
  void connectHandlers();
  void fieldChanged(QLineEdit* field);
  void closeResults();
  void setUnits(bool si);
  void runChecks(const std::vector<clamp::CheckStep>& steps);
  // Refuses the run: a check's own message, or a conflict of `among` named
  // by the field of them typed last (else `focus`), the cursor in it.
  void refuse(const QString& text, const QString& focus, const QStringList& among);
  QLabel* dimLabel(const char* name) const;
  // Every input as the report prints it: the fields' texts and the options.
  QStringList inputTexts() const;

  std::vector<QLineEdit*> fields_;
  std::vector<QLabel*> dimLabels_;
  QString proceed_;
  QStringList runInputs_;
  double pi_ = clamp::kPi;
};
