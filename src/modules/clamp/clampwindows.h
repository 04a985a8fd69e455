#pragma once
// The clamp connector's companion windows: the results window with the
// stress table, allowables and verdict; the additional-data window with the
// assembly values, moments and section properties; the help window.
#include "kit/ui/forms.h"
#include "modules/clamp/clampcaptionscalc.h"
#include "modules/clamp/clampplotscalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class PictureBox;
}

class clampconnout : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "clampconnout";
  clampconnout();

  void formLoad() override;
  // The activation sequence: allowables, stress and bolt checks with the
  // verdict, the section plot and the quarter end view, the Ls box refilled
  // from the input window, the graphical-limit check and its warning frame.
  void formActivate() override;
  // The activation sequence once for the run set by setJudged, unless the
  // window's activation has run it already: Execute asks for it whichever
  // order the window system activates the windows in.
  void settleRun();
  bool queryUnload(CloseReason) override;
  // The printed output window goes with this window.
  void formUnload() override;

  // The unrounded bolt areas of the run, in2: required Am and provided n Ab.
  // The unrounded values the verdict judges, from the run shown.
  void setJudged(const clamp::Judged& j);

  void setallows();
  void checkallows();

  // The drawings, in this order on every activation: section plot, quarter
  // end view; the lug detail on demand.
  void doplot1();
  void doplot2();
  void doplot3();
  // The one-page clamp connector report; closes the printed output window.
  void hardcopyclconn();

  const clamp::DrawScale& drawScale() const { return run_.scale; }
  const clamp::SectionPlot& sectionPlot() const { return run_.plot1; }
  const clamp::EndView& endView() const { return run_.plot2; }
  const clamp::LugDetail& lugDetail() const { return run_.plot3; }
  double pageScale() const { return run_.pageScale; }

  QGroupBox *Frame3, *Frame1, *Frame5, *Frame9, *Frame2, *Frame4;
  QLabel *stressok, *Label133, *Label132, *Label134, *Label114, *Label115, *ottchk, *limok, *gg0, *hh0;
  QLabel *Label125, *Label126, *Label131;
  QPushButton *Command4, *Command2, *Command3, *Command1;
  kit::PictureBox *pic1, *Pic2, *Pic3;
  QGroupBox *Frame8, *Frame7, *Frame6;
  QPushButton *Command5, *Command6, *newls;
  QLineEdit* ls;
  QLabel *lsmin, *lsmax, *Label121, *scalename1, *scalename2, *scalenm, *lscap, *maxdim1;

 private:
  void buildControls();
  void buildPictures();
  void settle();
  void Command2_Click();
  void newls_Click();
  QString caption(const char* name) const;
  clamp::PlotDims plotDims() const;
  // What a run keeps beside the controls, put back whole as the window is
  // loaded again for another run (Form::keepForLoadingAgain).
  struct Run {
    clamp::Judged judged;
    bool settled = false;  // the run's checks and drawings made since setJudged
    // The window's first activation since setJudged is yet to come: it is
    // the run's own showing, settled by whichever of it and settleRun comes
    // first, not settled again.
    bool firstActivation = false;
    clamp::DrawScale scale;
    clamp::SectionPlot plot1;
    clamp::EndView plot2;
    clamp::LugDetail plot3;
    double pageScale = 0;
  };
  Run run_;
  void clearRunState() override { run_ = Run{}; }
};

class clampconnaux : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "clampconnaux";
  clampconnaux();
  void formLoad() override;
  // Closed, it hides: the intermediate results belong to the run shown and
  // go with its results window (kit::Form::openedFrom); the report reads them.
  bool queryUnload(CloseReason) override;

  QGroupBox *Frame1, *Frame2, *Frame3;
  QPushButton* Command2;
};

class clamphelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "clamphelp";
  clamphelp();
  void formLoad() override;

  QPushButton *Command1, *Command2;
};
