#pragma once
// The EN 1591 module's three intermediate value displays: grids of numbered
// labels for inspecting a calculation's intermediate values. The module
// computes nothing, so the labels show their names or numbers (the first ten
// of EN15912inter2 read "RTJ").
#include "kit/ui/builder.h"
#include "kit/ui/forms.h"

class QLabel;
class QPushButton;

// A grid of labels Label1 .. LabelN and a button that hides the window.
class En1591Display : public kit::Form {
  Q_OBJECT
 public:
  void formLoad() override;
  QLabel* label(int n) const;  // 1..count
  QPushButton* Command1 = nullptr;

 protected:
  En1591Display(const char* name, const char* title, int count, bool grey);
  // One numbered label: its name, or its number alone.
  static void addLabel(kit::RowList& rows, int n, double left, double top, double width, bool number, bool centred);
  // Builds the rows with the hide button, then sizes the window.
  void finish(kit::RowList& rows, const char* hideCaption, double left, double top, double width, double height,
              double windowWidth, double windowHeight);

 private:
  int count_;
};

class EN15912inter2 : public En1591Display {
  Q_OBJECT
 public:
  static constexpr const char* kName = "EN15912inter2";
  EN15912inter2();
  void formLoad() override;
  QPushButton* Command2 = nullptr;  // "Show inter 2a"
};

class EN1591inter2a : public En1591Display {
  Q_OBJECT
 public:
  static constexpr const char* kName = "EN1591inter2a";
  EN1591inter2a();
};

class EN1591inter1aa : public En1591Display {
  Q_OBJECT
 public:
  static constexpr const char* kName = "EN1591inter1aa";
  EN1591inter1aa();
};
