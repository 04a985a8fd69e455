#pragma once
// What an input check of the jacketed pipe and refractory windows gives back:
// the message to show (empty when the inputs pass) and the field that takes
// the cursor ("" when the check names none).
#include <QString>

namespace jacketed {

struct Refusal {
  QString fatal;
  QString focus;
  bool reason = false;  // fatal is a reason: the window names the focus field before it (kit::ownRefusal)
  bool ok() const { return fatal.isEmpty(); }
};

}  // namespace jacketed
