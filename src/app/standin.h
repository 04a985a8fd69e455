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
// Registers a stand-in for every window the main menu opens by name; the
// areas that build the real windows register theirs afterwards, replacing these.
void registerStandIns();
// Registers a stand-in for one module window of the menu's table.
void registerStandIn(const QString& window);
}  // namespace app
