#pragma once
// "Component Dimensions to ASME B16.9": butt-welding fitting dimensions, a
// standard flange picked through the flange picker, and the fit-up lengths of
// flange and fittings welded together, trunnion leg included.
#include <QHash>
#include <QString>

#include "kit/ui/builder.h"
#include "kit/ui/forms.h"
#include "tables/standard/sketchdrawings.h"

class QLabel;
class QPushButton;
class QFrame;
namespace kit {
class ListBox;
class OptionButton;
class PictureBox;
}  // namespace kit

class compdims : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "compdims";
  compdims();

  void formLoad() override;
  bool queryUnload(CloseReason) override;

  QLabel* label(const char* name) const;
  QWidget* control(const char* name) const;
  kit::ListBox* singlist() const { return singlist_; }
  kit::ListBox* fitlist() const { return fitlist_; }
  double unitFactor() const { return u_; }
  // A dimension a picker hands over (the flange picker's, the pipe picker's
  // trunnion diameter): its caption as the picker writes it and its value
  // unrounded, which the lengths worked from it take.
  void setDimension(const QString& label, double value, const QString& caption);

 public slots:
  // Also run by the flange picker and the pipe picker after they write here.
  void doflanges();
  void equalcomps();
  void redcomps();
  void doequal();
  void doreducing();
  void singlist_Click();
  void fitlist_Click();
  void Flanges_Click();
  void Command1_Click();
  void Comclear_Click();
  void Comhelp_Click();
  void Comcalc_Click();

 private:
  void unitsChanged(double factor);
  void faceChanged(const QString& facing);
  void killvals();
  void clearframes();
  void choose(const char* option);
  // A caption with no value of its own (a text, a table's digits as they
  // stand): V reads its number.
  void setL(const char* name, const QString& text);
  // A length the window works out: shown through `pattern` (none: whole),
  // kept unrounded for the lengths worked from it.
  void setN(const char* name, double value, const char* pattern = nullptr);
  // A caption copied with the value behind it.
  void copyL(const char* to, const char* from);
  QString L(const char* name) const;
  // The value behind a caption: unrounded where the window or a picker
  // kept it with the caption the label still shows, else the caption's number.
  double V(const char* name) const;
  bool chosen(const char* option) const;
  void setShown(const char* name, bool on);
  bool shown(const char* name) const;

  double u_ = 1;
  QString E_, Lsize_, Ssize_;
  QString trunnionFlag_ = QStringLiteral("no");
  // By label: the caption written and the unrounded value it shows; a label
  // written since with another text (by a picker, by name) holds its text's.
  struct Kept {
    QString caption;
    double value = 0;
  };
  QHash<QString, Kept> values_;
  kit::NamedControls names_;
  kit::ListBox* singlist_;
  kit::ListBox* fitlist_;
  // The dimensions each flange sketch draws (the picked row's known ones).
  sketches::FlangeShown wnShown_, soShown_;
};

// "Component dimensions - Help".
class comdimphelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "comdimphelp";
  comdimphelp();
  void formLoad() override;
};
