#pragma once
// The "Wall Thickness Calculation" window: units, design code (ASME B31.1,
// B31.3, B31.3 Chapter IX, B31.4, B31.8), straight pipe or elbow, one size or
// a run of sizes; Execute writes the results onto its own frames. Its reports
// are hardcopyone and hardcopymany (wallthkreport.cpp).
#include "kit/ui/forms.h"
#include "modules/wallthk/wallthkcalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class ListBox;
class OptionButton;
class PictureBox;
}  // namespace kit

class wallthkin : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "wallthkin";
  wallthkin();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;

  // Handlers, run by their controls, by each other and by the wtk record.
  Q_INVOKABLE void Command1_Click();  // Clear
  Q_INVOKABLE void killresults();
  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Opteng_Click();
  Q_INVOKABLE void Opt311_Click();
  Q_INVOKABLE void Opt313_Click();
  Q_INVOKABLE void Opt313chIX_Click();
  Q_INVOKABLE void Opt314_Click();
  Q_INVOKABLE void Opt318_Click();
  Q_INVOKABLE void Optstr_Click();
  Q_INVOKABLE void Optell_Click();
  Q_INVOKABLE void Opt1size_Click();
  Q_INVOKABLE void Optmanysize_Click();
  Q_INVOKABLE void Optplus_Click();
  Q_INVOKABLE void Optminus_Click();
  Q_INVOKABLE void Optsta1_Click();
  Q_INVOKABLE void Optsta1155_Click();
  Q_INVOKABLE void Command5_Click();   // Execute
  Q_INVOKABLE void Command11_Click();  // Print
  Q_INVOKABLE void hardcopyone();
  Q_INVOKABLE void hardcopymany();
  void Listmin_Click();
  void Listmax_Click();
  // Once both ends of a size range are chosen: the count of sizes, and the
  // notice of a range the lists refuse.
  void checkSizeRange();

  // The case as the controls hold it (cells read with Val).
  wallthk::Cells cells() const;
  wallthk::Choice choice() const;

  QLineEdit *titl1, *titl2, *Text13;
  QLineEdit *tempin, *presin, *odin, *strin, *efacin, *wfacin, *yfacin, *tolin, *corin, *radin;
  QLineEdit *thredcut, *thredcut2;
  QLabel *eqnote = nullptr, *eqnote2 = nullptr;  // the equation range note, window and size-run table
  QLabel* sizenote = nullptr;  // a nominal diameter that is no nominal size, taken as the outside diameter
  QLabel *filename, *Label26, *Label18, *Label154, *Label55, *Label56;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label10, *Label7, *Label8, *Label9, *Label27;
  QLabel *Label14, *Label15, *Label16, *Label17, *Label157, *Label158, *Label159, *Label20, *Label21, *Label28;
  QLabel *Label57, *Label58, *Label59, *Label60, *Label136;
  QLabel *Label11, *Label13, *Label54, *Label12, *Label137, *Label138, *Label139, *Label140;
  QLabel *Label23, *Label25, *Label24, *Label161;
  QLabel *Label142, *Label143, *Label144, *Label145, *Label146, *Label153;
  QLabel *Label113, *Label114, *Label133;
  QGroupBox *Frame1, *Frame3, *Frame313, *Frame5, *Frame2, *Frame9, *Frame10, *Frame6, *Frame7, *Frame8, *Frame4;
  kit::OptionButton *Optsi, *Opteng, *Opt311, *Opt313, *Opt313chIX, *Opt314, *Opt318;
  kit::OptionButton *Optstr, *Optell, *Opt1size, *Optmanysize, *Optplus, *Optminus, *Optsta1, *Optsta1155;
  kit::PictureBox *picb311, *Picb313, *Picb314, *Picb318, *Picell, *picell1, *picch91, *picch92;
  kit::ListBox *Listmin, *Listmax;
  QPushButton *Command11, *Command5, *Command6, *Command10, *Command9, *Command7, *Command1, *Command12, *Command8;

 private:
  void unitsChanged(bool si);
  void unitCaptions(bool chapterIX);
  void buildControls();
  void connectHandlers();
  void showRow(std::initializer_list<QWidget*> ws, bool on);
  void setFrame7(double top, double height);
  void fillSizeLists();
  void listClicked(kit::ListBox* list, QLabel* name, QLabel* index);
  void syncPrompts();
  void coverBasicCaption();
  void declareRanges();
  QList<QLineEdit*> inputCells() const;
};
