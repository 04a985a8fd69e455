#pragma once
// The tee design window opened as the main menu opens it, driven as a user
// drives it: typing into fields, clicking options and buttons.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <initializer_list>
#include <utility>

#include "app/formmain.h"
#include "branch_testing.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/branch/branchwindows.h"
#include "testkit.h"
#include "windowfixture.h"

class TeeWindow : public testkit::WindowFixture<teedesign> {
 protected:
  TeeWindow()
      : WindowFixture({"teedesign", "b313out", "centout", "Filemanager", "Printdata", "pipedata", "Calculator"}) {}
  QString lbl(const char* n) const { return kit::control<QLabel>(w, n)->text(); }
  static QString b313(const char* n) { return kit::control<QLabel>(kit::Forms::find<b313out>(), n)->text(); }
  static QString cen(const char* n) { return kit::control<QLabel>(kit::Forms::find<centout>(), n)->text(); }
  // The worked B31.3 example, SI, with its ring.
  void golden(bool ring = true) {
    typeAll({{"dhin", "219.1"}, {"tnhin", "8.18"}, {"yhin", "0.4"}, {"EHin", "1"}, {"SHin", "137.9"},
             {"tolhin", "12.5"}, {"dbin", "168.3"}, {"tnbin", "7.11"}, {"ybin", "0.4"}, {"ebin", "1"},
             {"sbin", "137.9"}, {"tolbin", "12.5"}, {"pin", "60"}, {"cain", "1.5"}, {"betain", "75"},
             {"lwbin", "7.1"}, {"win", "1"}});
    if (ring) {
      choose("Optring");
      typeAll({{"drin", "280"}, {"trin", "8"}, {"lwrin", "6"}, {"srin", "137.9"}});
    }
  }
};
