#pragma once
// An accessibility object the program puts over Qt's own for a widget whose
// class Qt 6.4 does not export to derive from (a list's, a text view's): Qt's
// is made first, through the factories as Qt would make it, and this one
// passes everything on to it but what it answers itself. Qt's object stays
// in Qt's cache under the widget beside this one, which the cache gives out,
// being the newer; dropping this one drops it too.
#include <QAccessible>

namespace kit {

// Qt's own object for `o`, made through the factories with those that put an
// object over it passing `o` by (they return nullptr while
// makingQtAccessible(o)).
QAccessibleInterface* qtAccessible(QObject* o);
bool makingQtAccessible(const QObject* o);

// An object with nothing behind it: no Qt object, no children, no text, no
// extent, no role. What stands for Qt's object once dropped, or for a cell a
// list does not have, says the rest (validity, state, parent).
class NothingAccessible : public QAccessibleInterface {
 public:
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::NoRole; }
};

class OverQtAccessible : public QAccessibleInterface {
 public:
  explicit OverQtAccessible(QAccessibleInterface* qt) : qtId_(QAccessible::uniqueId(qt)) {}
  // By identity: the cache may have dropped Qt's already (as it empties at
  // the end of the run).
  ~OverQtAccessible() override { QAccessible::deleteAccessibleInterface(qtId_); }

  bool isValid() const override { return qt()->isValid(); }
  QObject* object() const override { return qt()->object(); }
  QWindow* window() const override { return qt()->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match = QAccessible::AllRelations) const override {
    return qt()->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return qt()->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return qt()->childAt(x, y); }
  QAccessibleInterface* parent() const override { return qt()->parent(); }
  QAccessibleInterface* child(int index) const override { return qt()->child(index); }
  int childCount() const override { return qt()->childCount(); }
  int indexOfChild(const QAccessibleInterface* c) const override { return qt()->indexOfChild(c); }
  QString text(QAccessible::Text t) const override { return qt()->text(t); }
  void setText(QAccessible::Text t, const QString& text) override { qt()->setText(t, text); }
  QRect rect() const override { return qt()->rect(); }
  QAccessible::Role role() const override { return qt()->role(); }
  QAccessible::State state() const override { return qt()->state(); }
  QColor foregroundColor() const override { return qt()->foregroundColor(); }
  QColor backgroundColor() const override { return qt()->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType t) override { return qt()->interface_cast(t); }
  void virtual_hook(int id, void* data) override { qt()->virtual_hook(id, data); }

 protected:
  // Qt's object, looked up by its identity at each call: the cache frees it
  // on its own when it empties at the end of the run (in whatever order it
  // drops the two, asking this one for its object as it goes), so it is
  // never held by its address. Once dropped, an object of no widget, with
  // nothing to say and no interfaces, stands in for it.
  QAccessibleInterface* qt() const;

 private:
  QAccessible::Id qtId_;
};

}  // namespace kit
