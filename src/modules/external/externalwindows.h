#pragma once
// The companions of the external pressure window: the Factor A and Factor B
// interpolation steps (diaga, diagb), the stiffener element table (stiff) and
// the two help windows (vaccollnotes, sectionhelp).
#include "kit/ui/forms.h"

class QPushButton;
namespace kit {
class Canvas;
}

// Every step of the last Factor A lookup on Fig. G.
class diaga : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "diaga";
  diaga();
  void formLoad() override;
  QPushButton* Command1 = nullptr;
};

// Every step of the last Factor B (or A from B) lookup on a material chart.
class diagb : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "diagb";
  diagb();
  void formLoad() override;
  QPushButton* Command1 = nullptr;
};

// "Stiffener Details": the section's elements, areas and inertias.
class stiff : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "stiff";
  stiff();
  void formLoad() override;
  QPushButton* Command1 = nullptr;
};

// General notes of the calculation.
class vaccollnotes : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "vaccollnotes";
  vaccollnotes();
  void formLoad() override;
  static void drawNotes(kit::Canvas& c);
  QPushButton* Command1 = nullptr;
};

// How a user section is described by its four areas.
class sectionhelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "sectionhelp";
  sectionhelp();
  void formLoad() override;
  static void drawShapes(kit::Canvas& c);
  QPushButton* Command1 = nullptr;
};
