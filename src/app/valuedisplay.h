#pragma once
#include <array>

#include "kit/ui/forms.h"

class QLabel;

// A value display: 120 numbered labels (Label1..Label120, six columns of
// twenty) into which a calculation writes intermediate values for the
// engineer to inspect. Writing a label loads the display hidden.
class ValueDisplay : public kit::Form {
  Q_OBJECT
 public:
  static constexpr int kLabels = 120;
  static constexpr int kRows = 20;

  struct Layout {
    const char* caption;
    int width, height;                 // inside size, twips
    std::array<int, 6> columns;        // Left of each column
    int firstTop, step;                // rows
    int wideColumn, wideWidth;         // a column with wider labels (0: none)
    int hideLeft, hideTop, unloadLeft, unloadTop;
  };

  ValueDisplay(const char* name, const Layout& layout);
  void formLoad() override;

  QLabel* label(int n) const;  // 1..120
  QString caption(int n) const;
  void setCaption(int n, const QString& text);

  void Command1_Click();  // Hide this
  void Command2_Click();  // Unload me

  // Unloads both displays: their figures belong to the inputs of the run that
  // wrote them, so a module's stale-results hook closes them with its results.
  static void closeAll();

 private:
  std::array<QLabel*, kLabels> labels_{};
};

class check : public ValueDisplay {
  Q_OBJECT
 public:
  static constexpr const char* kName = "check";
  check();
  // Writes a label, loading the display (hidden) when needed.
  static void set(int n, const QString& text) { kit::form<check>()->setCaption(n, text); }
};

class Check1 : public ValueDisplay {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Check1";
  Check1();
  static void set(int n, const QString& text) { kit::form<Check1>()->setCaption(n, text); }
};
