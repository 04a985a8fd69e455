#include "kit/ui/listaccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTreeView>
#include <utility>

#include "kit/ui/heldactions.h"
#include "kit/ui/overqtaccessible.h"

namespace kit {
namespace {

// A cell asked for where the list has none: no child of the list, not
// selected, no extent, at row and column -1, nothing to say.
class MissingCell : public NothingAccessible, public QAccessibleTableCellInterface {
 public:
  explicit MissingCell(QAccessibleInterface* list) : list_(list) {}

  bool isValid() const override { return true; }
  QAccessibleInterface* parent() const override { return list_; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return -1; }
  int rowIndex() const override { return -1; }
  int columnExtent() const override { return 0; }
  int rowExtent() const override { return 0; }
  QAccessibleInterface* table() const override { return list_; }

 private:
  QAccessibleInterface* list_;
};

// A list, tree or table as Qt presents it (kit/ui/overqtaccessible.h), which
// answers a row or column it does not have with a MissingCell (made once, as
// first asked for) and refuses to select it.
class ListAccessible : public HeldActionsOverQt, public QAccessibleTableInterface {
 public:
  using HeldActionsOverQt::HeldActionsOverQt;
  ~ListAccessible() override {
    // By identity: the cache may have dropped it already.
    if (missingId_) QAccessible::deleteAccessibleInterface(missingId_);
  }

  // ---- the list itself: Qt's, counted and given out by the rows it has ----
  QAccessibleInterface* child(int index) const override {
    QAccessibleInterface* c = index >= 0 && index < childCount() ? qt()->child(index) : nullptr;
    // The bridge takes a row header's row as its index modulo the columns:
    // in a table without columns it divided by zero.
    if (c && c->role() == QAccessible::RowHeader && columnCount() == 0) return nullptr;
    return c;
  }
  int childCount() const override {
    if (!rooted()) return qt()->childCount();
    // Qt's children: a row of header cells over the rows and a header cell
    // before each row where there are headers, the rows by the model's
    // columns at its top.
    const int headers = qobject_cast<const QTableView*>(view()) ? 1 : 0;
    return (rowCount() + headers) * (view()->model()->columnCount() + headers);
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    // Qt reads any cell it is given as one of its own.
    if (!c || c == missing_ || !c->parent()) return -1;
    return qt()->indexOfChild(c);
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface && table()) return static_cast<QAccessibleTableInterface*>(this);
    return HeldActionsOverQt::interface_cast(t);
  }

  // ---- table ----
  QAccessibleInterface* cellAt(int row, int column) const override {
    QAccessibleInterface* cell = hasCell(row, column) ? table()->cellAt(row, column) : nullptr;
    return cell ? cell : missing();
  }
  QAccessibleInterface* caption() const override { return table()->caption(); }
  QAccessibleInterface* summary() const override { return table()->summary(); }
  QString columnDescription(int column) const override {
    return hasColumn(column) ? table()->columnDescription(column) : QString();
  }
  QString rowDescription(int row) const override { return hasRow(row) ? table()->rowDescription(row) : QString(); }
  int columnCount() const override {
    return rooted() ? view()->model()->columnCount(view()->rootIndex()) : table()->columnCount();
  }
  int rowCount() const override {
    return rooted() ? view()->model()->rowCount(view()->rootIndex()) : table()->rowCount();
  }
  int selectedCellCount() const override { return table()->selectedCellCount(); }
  int selectedColumnCount() const override { return table()->selectedColumnCount(); }
  int selectedRowCount() const override { return table()->selectedRowCount(); }
  QList<QAccessibleInterface*> selectedCells() const override { return table()->selectedCells(); }
  QList<int> selectedColumns() const override { return table()->selectedColumns(); }
  QList<int> selectedRows() const override { return table()->selectedRows(); }
  bool isColumnSelected(int column) const override {
    if (!hasColumn(column)) return false;
    if (!rooted()) return table()->isColumnSelected(column);
    return view()->selectionModel() && view()->selectionModel()->isColumnSelected(column, view()->rootIndex());
  }
  bool isRowSelected(int row) const override {
    if (!hasRow(row)) return false;
    if (!rooted()) return table()->isRowSelected(row);
    return view()->selectionModel() && view()->selectionModel()->isRowSelected(row, view()->rootIndex());
  }
  // A hidden or greyed list takes no choice: the keys and the pointer could not make it.
  bool selectRow(int row) override { return hasRow(row) && takesInput() && table()->selectRow(row); }
  bool selectColumn(int column) override {
    return hasColumn(column) && takesInput() && table()->selectColumn(column);
  }
  bool unselectRow(int row) override { return hasRow(row) && takesInput() && table()->unselectRow(row); }
  bool unselectColumn(int column) override {
    return hasColumn(column) && takesInput() && table()->unselectColumn(column);
  }
  void modelChange(QAccessibleTableModelChangeEvent* event) override { table()->modelChange(event); }

 private:
  QAccessibleTableInterface* table() const { return qt()->tableInterface(); }
  QAbstractItemView* view() const { return qobject_cast<QAbstractItemView*>(object()); }

  // Qt 6.4 counts the rows and columns of a list or table (and asks whether
  // they are selected) at the top of its model, but takes its cells under
  // the view's root: a file list showing one folder had the rows of the
  // file system's top. Counted under the root, a row counted is a row given.
  bool rooted() const {
    const QAbstractItemView* v = view();
    return v && v->model() && v->rootIndex().isValid() && !qobject_cast<const QTreeView*>(v);
  }
  bool hasRow(int row) const { return row >= 0 && row < rowCount(); }
  bool hasColumn(int column) const { return column >= 0 && column < columnCount(); }
  // Qt's own test of a cell of a list or table (a tree's rows are the rows
  // it shows, each with every column).
  bool hasCell(int row, int column) const {
    if (!hasRow(row) || !hasColumn(column)) return false;
    const QAbstractItemView* v = view();
    if (!v || !v->model()) return false;
    return qobject_cast<const QTreeView*>(v) || v->model()->index(row, column, v->rootIndex()).isValid();
  }

  QAccessibleInterface* missing() const {
    // The cache empties in its own order as the program ends.
    if (missing_ && QAccessible::accessibleInterface(missingId_) != missing_) missing_ = nullptr;
    if (!missing_) {
      missing_ = new MissingCell(const_cast<ListAccessible*>(this));
      // Owned by the cache as Qt's cells are, so the end of the run finds it
      // there whichever it drops first.
      missingId_ = QAccessible::registerAccessibleInterface(missing_);
    }
    return missing_;
  }

  mutable MissingCell* missing_ = nullptr;
  mutable QAccessible::Id missingId_ = 0;
};

// Where Qt's own factory makes its list, tree or table, Qt's object is made
// first and given out through ours.
QAccessibleInterface* listAccessible(const QString& cls, QObject* o) {
  if (makingQtAccessible(o)) return nullptr;
  if (cls != QLatin1String("QListView") && cls != QLatin1String("QTreeView") && cls != QLatin1String("QTableView"))
    return nullptr;
  if (!qobject_cast<QAbstractItemView*>(o)) return nullptr;
  QAccessibleInterface* qt = qtAccessible(o);
  // Qt makes a table of each of these views; a factory installed after this
  // one that made something else of it would have answered before.
  Q_ASSERT(qt && qt->tableInterface());
  return qt ? new ListAccessible(qt) : nullptr;
}

// A drop-down list as Qt presents it, its press (which opens its list) held
// as any control's is.
QAccessibleInterface* dropDownAccessible(const QString& cls, QObject* o) {
  if (makingQtAccessible(o) || cls != QLatin1String("QComboBox") || !qobject_cast<QComboBox*>(o)) return nullptr;
  QAccessibleInterface* qt = qtAccessible(o);
  return qt ? new HeldActionsOverQt(qt) : nullptr;
}

}  // namespace

void describeListsToScreenReaders() {
  static const bool installed =
      (QAccessible::installFactory(listAccessible), QAccessible::installFactory(dropDownAccessible), true);
  Q_UNUSED(installed);
}

}  // namespace kit
