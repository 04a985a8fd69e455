#pragma once
// The acoustic fatigue window opened as the main menu opens it and driven
// the way a user drives it: key clicks into the fields, mouse clicks on
// options and buttons.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/acoustic/acousticwindows.h"
#include "testkit.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class AcousticWindow : public testing::Test {
 protected:
  using Fields = std::vector<std::pair<const char*, const char*>>;

  // The golden case of the module, non-continuous service.
  static Fields golden() {
    return {{"P1", "100"}, {"P2", "5"},   {"T1", "60"},  {"T2", "50"},  {"W", "60"},  {"m", "20"},
            {"kc", "1.3"}, {"d1", "200"}, {"L1", "10"},  {"d2", "300"}, {"L2", "20"}, {"D3", "400"},
            {"L3", "40"}};
  }

  Acousticfatigue* open() {
    testkit::resetMessages();
    w = kit::form<Acousticfatigue>();
    w->show();
    return w;
  }
  QLineEdit* field(const char* n) const { return kit::control<QLineEdit>(w, n); }
  QString text(const char* n) const { return field(n)->text(); }
  QString lbl(const char* n) const { return kit::control<QLabel>(w, n)->text(); }
  bool shown(const char* n) const { return kit::control<QWidget>(w, n)->isVisibleTo(w); }
  void press(const char* n) { testkit::click(kit::control<QPushButton>(w, n)); }
  void choose(const char* n) { testkit::click(kit::control<kit::OptionButton>(w, n)); }
  void type(const char* n, const QString& t) { testkit::type(field(n), t); }
  void enter(const Fields& fields) {
    for (const auto& [n, v] : fields) type(n, QString::fromLatin1(v));
  }
  Acousticfatigue2* table() const { return kit::Forms::find<Acousticfatigue2>(); }
  QString cell(const QString& n) const { return kit::control<QLabel>(table(), n)->text(); }
  bool printable() const { return w->Command6->isEnabled(); }
  QString focused() const { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }

  Acousticfatigue* w = nullptr;
};
