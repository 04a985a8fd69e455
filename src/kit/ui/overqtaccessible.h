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

class OverQtAccessible : public QAccessibleInterface {
 public:
  explicit OverQtAccessible(QAccessibleInterface* qt) : qt_(qt), qtId_(QAccessible::uniqueId(qt)) {}
  // By identity: the cache may have dropped Qt's already (as it empties at
  // the end of the run).
  ~OverQtAccessible() override { QAccessible::deleteAccessibleInterface(qtId_); }

  bool isValid() const override { return qt_->isValid(); }
  QObject* object() const override { return qt_->object(); }
  QWindow* window() const override { return qt_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match = QAccessible::AllRelations) const override {
    return qt_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return qt_->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return qt_->childAt(x, y); }
  QAccessibleInterface* parent() const override { return qt_->parent(); }
  QAccessibleInterface* child(int index) const override { return qt_->child(index); }
  int childCount() const override { return qt_->childCount(); }
  int indexOfChild(const QAccessibleInterface* c) const override { return qt_->indexOfChild(c); }
  QString text(QAccessible::Text t) const override { return qt_->text(t); }
  void setText(QAccessible::Text t, const QString& text) override { qt_->setText(t, text); }
  QRect rect() const override { return qt_->rect(); }
  QAccessible::Role role() const override { return qt_->role(); }
  QAccessible::State state() const override { return qt_->state(); }
  QColor foregroundColor() const override { return qt_->foregroundColor(); }
  QColor backgroundColor() const override { return qt_->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType t) override { return qt_->interface_cast(t); }
  void virtual_hook(int id, void* data) override { qt_->virtual_hook(id, data); }

 protected:
  QAccessibleInterface* qt() const { return qt_; }

 private:
  QAccessibleInterface* qt_;
  QAccessible::Id qtId_;
};

}  // namespace kit
