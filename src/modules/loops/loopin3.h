#pragma once
// The results window of the pipe loop: the element stresses against SA with
// the overstress note, the end loads and displacements of the loops or the
// end forces and moments and imposed displacements of the Z offset, the loop
// drawing and the axis symbol, and the printer button (the report).
#include <QHash>
#include <QString>
#include <optional>

#include "kit/ui/forms.h"
#include "modules/loops/loopsolvercalc.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace kit {
class PictureBox;
}

class Loopin3 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Loopin3";
  Loopin3();
  void formLoad() override;

  // The 31 captions each run blanks first, and its notes emptied.
  Q_INVOKABLE void clearinput();
  // The frames and rows of a shape, and the loop drawing.
  void layoutFor(loops::Shape shape);
  void Hardcopy_Click();
  // The verdicts of the last run: a point is over when its stress exceeded SA
  // unrounded (its caption is red); points not written read within SA.
  // `developer`: the run was of the solver window's own inputs, which this
  // window and its page then show in place of the input window's (its
  // displacements; the guided run's growth, which it has none of, blank).
  void takeRun(const loops::SolverResult& r, const std::optional<loops::SolverInput>& developer = std::nullopt);
  const std::optional<loops::SolverInput>& developerRun() const { return developer_; }
  bool over(const QString& caption) const { return over_.value(caption, false); }
  loops::Shape shape() const { return shape_; }
  // The last run's chord model had a solution (its table has stresses).
  bool chordSolved() const { return chordSolved_; }

  QGroupBox *frstresses, *Frdispls, *Frendforces, *frendloads;
  QLabel *allstr, *ottflag, *arcstr, *dtnote, *relA, *fric, *thermal, *netforce, *netwgt, *expguide, *expelbow;
  kit::PictureBox *Picloop, *Picaxis;
  QPushButton *Hardcopy, *Command1;

 private:
  void buildControls();
  loops::Shape shape_ = loops::Shape::SixEll;
  QHash<QString, bool> over_;
  bool chordSolved_ = true;
  std::optional<loops::SolverInput> developer_;
};
