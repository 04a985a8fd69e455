#pragma once
// An object put over Qt's own (kit/ui/overqtaccessible.h) whose actions are
// Qt's, none of them done where the control takes no assistive input
// (kit/ui/handlerwait.h: hidden, greyed, or a wait covers its window): Qt's
// press of a hidden drop-down list opened its list, and a choice in it ran
// the window's handlers.
#include <QAccessible>
#include <QWidget>

#include "kit/ui/handlerwait.h"
#include "kit/ui/overqtaccessible.h"

namespace kit {

class HeldActionsOverQt : public OverQtAccessible, public QAccessibleActionInterface {
 public:
  using OverQtAccessible::OverQtAccessible;

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ActionInterface) return qtActions() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    return OverQtAccessible::interface_cast(t);
  }

  // Each asks Qt's anew: Qt's object may have been dropped meanwhile, and
  // then has none.
  QStringList actionNames() const override {
    QAccessibleActionInterface* q = qtActions();
    return q ? q->actionNames() : QStringList();
  }
  QString localizedActionName(const QString& action) const override {
    QAccessibleActionInterface* q = qtActions();
    return q ? q->localizedActionName(action) : QString();
  }
  QString localizedActionDescription(const QString& action) const override {
    QAccessibleActionInterface* q = qtActions();
    return q ? q->localizedActionDescription(action) : QString();
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    QAccessibleActionInterface* q = qtActions();
    return q ? q->keyBindingsForAction(action) : QStringList();
  }
  void doAction(const QString& action) override {
    if (QAccessibleActionInterface* q = qtActions(); q && takesInput()) q->doAction(action);
  }

 protected:
  // As the keys and the pointer could reach it.
  bool takesInput() const { return takesAssistiveInput(qobject_cast<const QWidget*>(object())); }

 private:
  QAccessibleActionInterface* qtActions() const { return qt()->actionInterface(); }
};

}  // namespace kit
