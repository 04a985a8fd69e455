#pragma once
#include <QHash>

#include "app/calculatorcalc.h"
#include "kit/ui/forms.h"

class QLabel;
class QPushButton;

// The on-screen calculator beside a module window; its key logic is
// app::CalculatorEngine, the window shows the engine's state.
class Calculator : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Calculator";
  Calculator();
  void formLoad() override;
  void formUnload() override;

  // A module's Calculator button: loaded and shown 100 twips right of and
  // 400 twips below the module window's corner, unless it is visible already.
  static void openBeside(kit::Form* module);

  const app::CalculatorEngine& engine() const { return engine_; }
  QPushButton* button(app::CalcKey k) const { return buttons_.value(k); }
  void press(app::CalcKey k);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void refresh();

  app::CalculatorEngine engine_;
  QHash<app::CalcKey, QPushButton*> buttons_;
  QLabel* display1_;
  QLabel* funclabel_;
  QLabel* functioncalled_;
  QLabel* dofunction_;
};
