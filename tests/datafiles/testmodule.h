#pragma once
// A small module window for the data-file tests: text boxes, an option group,
// a check box, a caption, a frame whose visibility is stored, a window
// variable and the file-name label, with the record "tst" that describes them.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "datafiles/record.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"

class Testmodule : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Testmodule";
  Testmodule();

  QLineEdit* Text1;
  QLineEdit* Text2;
  QLabel* Label5;
  QGroupBox* Frame1;
  kit::OptionButton* Optsi;
  kit::OptionButton* Opteng;
  kit::CheckBox* Check1;
  QLabel* filename;
  double ratio = 3.5;  // a window variable that the record stores
  QStringList log;     // handlers run, in order

 public slots:
  void Optsi_Click() { log << QStringLiteral("Optsi_Click"); }
};

namespace testmodule {
// The record: 10 values on 3 lines, the last left open.
datafiles::Record record();
// Registers the window factory and the record (once per run).
void install();
// Puts known values into every control.
void fill(Testmodule* m);
}  // namespace testmodule
