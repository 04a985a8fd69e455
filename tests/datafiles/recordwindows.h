#pragma once
// A module's record windows as a user saves from them: opened as the main
// menu opens them (in English units), a choice made in every option group
// the window leaves unchosen but a file must hold.
#include <QString>

#include "app/formmain.h"
#include "datafiles/record.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace recordwindows {

inline QString windowOf(const datafiles::Record& r, const datafiles::Target& t) {
  return t.window.isEmpty() ? r.window : t.window;
}

inline kit::OptionButton* optionOf(const datafiles::Record& r, const datafiles::Target& t) {
  kit::Form* w = kit::Forms::find(windowOf(r, t));
  if (!w) w = kit::Forms::load(windowOf(r, t));
  return w ? w->findChild<kit::OptionButton*>(t.control) : nullptr;
}

inline void openForSaving(const datafiles::Record& r) {
  app::mainMenu()->setUnits(QStringLiteral("eng"));
  kit::Form* w = kit::Forms::load(r.window);
  ASSERT_NE(w, nullptr);
  w->show();
  testkit::activate(w);
  for (const datafiles::OptionGroup& g : r.groups) {
    bool any = false;
    for (const auto& t : g.options) any = any || optionOf(r, t)->isChecked();
    if (!any && g.chosen == datafiles::Chosen::One) optionOf(r, g.options.front())->setValue(true);
  }
}

}  // namespace recordwindows
