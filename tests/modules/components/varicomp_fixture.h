#pragma once
// The pressure component window opened as the main menu opens it, driven as
// a user drives it: clicking buttons and options, typing into fields.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/formmain.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/components/varicomp.h"
#include "testkit.h"
#include "windowfixture.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class VaricompWindow : public testkit::WindowFixture<Varicomp> {
 protected:
  VaricompWindow()
      : WindowFixture({"Varicomp", "b313mitreout", "cenmitreout", "b313redout", "Filemanager", "Calculator",
                       "pipedata"}) {}
  QString lbl(const char* n) const { return kit::control<QLabel>(w, n)->text(); }
  static QString out(const char* window, const char* n) {
    return kit::control<QLabel>(kit::Forms::find(QString::fromLatin1(window)), n)->text();
  }
  // The worked mitre of hand/components_hand.py, SI.
  void goldenMitre() {
    click("cmdmitre");
    typeAll({{"pin", "10"}, {"dhin", "610"}, {"thin", "9.52"}, {"tolhin", "12.5"}, {"cain", "1.5"},
             {"ehin", "1"}, {"shin", "138"}, {"win", "1"}, {"bangin", "15"}, {"bradin", "1000"}, {"mitrin", "3"}});
  }
  void goldenBlind() {
    click("cmdblind");
    typeAll({{"pin", "40"}, {"shin", "138"}, {"ehin", "1"}, {"win", "1"}, {"tolhin", "250"}, {"cain", "1.5"}});
  }
  void goldenCap() {
    click("Cmdcap");
    typeAll({{"dhin", "323.85"}, {"thin", "9.53"}, {"ehin", "1"}, {"shin", "138"}, {"pin", "40"}, {"cain", "3"},
             {"tolhin", "12.5"}});
  }
};
