#pragma once
#include <QString>

#include "kit/ui/forms.h"

class QLabel;

// The window a main-menu row opens while its module is not in the program
// yet. It keeps the module contract: it centres itself on the menu's recorded
// centre, asks the quit question where the module does, and hands the menu
// back as it closes. A plain stand-in (a help window) has no such contract.
class ModuleStandIn : public kit::Form {
  Q_OBJECT
 public:
  enum class Kind { Module, Plain };
  ModuleStandIn(const QString& name, const QString& title, bool asksQuit, Kind kind = Kind::Module);

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;

  void setTitle(const QString& title);
  // The menu's currentprog as it stood when this window was loaded.
  QString currentprogAtLoad() const { return currentprogAtLoad_; }

 private:
  QLabel* heading_;
  bool asksQuit_;
  Kind kind_;
  QString currentprogAtLoad_;
};

namespace app {
// Loads a window the main menu opens by name: the registered window, or a
// stand-in while no area registers one. A module window takes its title and
// quit question from the menu's table; any other is a plain stand-in.
kit::Form* loadMenuWindow(const QString& window, const QString& title);
// Registers the stand-in as the factory of one module window of the menu's
// table, in place of any real one (for tests of the menu's contract).
void registerStandIn(const QString& window);
}  // namespace app
