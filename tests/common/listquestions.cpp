#include "listquestions.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace testkit {
namespace {

QString nameOf(const QAbstractItemView* v) {
  QString n = QString::fromLatin1(v->metaObject()->className()) + QLatin1Char(' ') + v->objectName();
  if (!v->accessibleName().isEmpty()) n += QStringLiteral(" '%1'").arg(v->accessibleName());
  return n;
}

struct Asking {
  QAbstractItemView* view;
  QAccessibleInterface* list;
  QAccessibleTableInterface* table;
  QStringList wrong;

  void fault(const QString& question, const QString& answer) { wrong << nameOf(view) + QLatin1Char(' ') + question + QStringLiteral(": ") + answer; }

  // A cell out of range, as the bridge takes it: a cell, with a table cell
  // interface, that says nothing and is no child of the list.
  QAccessibleTableCellInterface* missing(const QString& question, QAccessibleInterface* cell) {
    if (!cell) {
      fault(question, QStringLiteral("no cell"));
      return nullptr;
    }
    QAccessibleTableCellInterface* c = cell->tableCellInterface();
    if (!c) {
      fault(question, QStringLiteral("a cell with no table cell interface"));
      return nullptr;
    }
    if (c->isSelected()) fault(question, QStringLiteral("selected"));
    if (c->rowExtent() != 0 || c->columnExtent() != 0)
      fault(question, QStringLiteral("extents %1 x %2").arg(c->rowExtent()).arg(c->columnExtent()));
    if (c->rowIndex() != -1 || c->columnIndex() != -1)
      fault(question, QStringLiteral("at %1, %2").arg(c->rowIndex()).arg(c->columnIndex()));
    if (!c->rowHeaderCells().isEmpty() || !c->columnHeaderCells().isEmpty()) fault(question, QStringLiteral("headers"));
    if (c->table() != list) fault(question, QStringLiteral("of another table"));
    if (list->indexOfChild(cell) != -1) fault(question, QStringLiteral("child %1").arg(list->indexOfChild(cell)));
    if (!cell->text(QAccessible::Name).isEmpty()) fault(question, QStringLiteral("says ") + cell->text(QAccessible::Name));
    return c;
  }

  // A real cell: at its own row and column, of this table, and the list's
  // child there at the index it gives (Qt 6.4 may make a second object of a
  // tree's cell for its child).
  void real(const QString& question, QAccessibleInterface* cell, int row, int column) {
    if (!cell || !cell->tableCellInterface()) return fault(question, QStringLiteral("no cell"));
    QAccessibleTableCellInterface* c = cell->tableCellInterface();
    const int i = list->indexOfChild(cell);
    QAccessibleInterface* child = list->child(i);
    QAccessibleTableCellInterface* same = child ? child->tableCellInterface() : nullptr;
    if (i < 0 || !same || same->rowIndex() != row || same->columnIndex() != column)
      fault(question, QStringLiteral("not the list's child (index %1)").arg(i));
    if (c->rowIndex() != row || c->columnIndex() != column)
      fault(question, QStringLiteral("at %1, %2").arg(c->rowIndex()).arg(c->columnIndex()));
    if (c->rowExtent() != 1 || c->columnExtent() != 1)
      fault(question, QStringLiteral("extents %1 x %2").arg(c->rowExtent()).arg(c->columnExtent()));
    if (c->table() != list) fault(question, QStringLiteral("of another table"));
    c->isSelected();
  }

  // What the bridge does with the index of a cell (GetRowAtIndex,
  // GetColumnAtIndex): the child there, a row header's row counted by the
  // columns (a division), a cell's asked of its table cell interface (any
  // other child, the corner of a table, is refused).
  void atIndex(int index) {
    const QString question = QStringLiteral("child %1").arg(index);
    QAccessibleInterface* c = list->child(index);
    const bool in = index >= 0 && index < list->childCount();
    if (!in) {
      if (c) fault(question, QStringLiteral("a child out of range"));
      return;
    }
    if (!c) return;
    if (c->role() == QAccessible::RowHeader && table->columnCount() == 0)
      fault(question, QStringLiteral("a row header of a table without columns"));
    const QAccessible::Role r = c->role();
    if ((r == QAccessible::Cell || r == QAccessible::ListItem || r == QAccessible::TreeItem) && !c->tableCellInterface())
      fault(question, QStringLiteral("a cell with no table cell interface"));
  }
};

QString at(const char* what, int row, int column) {
  return QStringLiteral("%1(%2, %3)").arg(QLatin1String(what)).arg(row).arg(column);
}
QString at(const char* what, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(what)).arg(i); }

}  // namespace

QStringList unansweredListQuestions(QAbstractItemView* view) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
  QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
  if (!table) return {nameOf(view) + QStringLiteral(": no table interface")};
  Asking a{view, list, table, {}};
  const int rows = table->rowCount(), columns = table->columnCount(), children = list->childCount();
  const QList<int> outRows{-1, rows, rows + 1}, outColumns{-1, columns, columns + 1};
  QItemSelectionModel* model = view->selectionModel();
  const QModelIndexList selectedBefore = model ? model->selectedIndexes() : QModelIndexList();
  const QModelIndex currentBefore = model ? model->currentIndex() : QModelIndex();

  // Every pair with a row or column out of range (the bridge's IsSelected,
  // GetRowExtentAt, GetColumnExtentAt, GetIndexAt, GetAccessibleAt).
  QList<std::pair<int, int>> cells;
  for (int r : outRows)
    for (int c : outColumns + QList<int>{0}) cells.append({r, c});
  for (int c : outColumns) cells.append({0, c});
  for (const auto& [r, c] : cells) a.missing(at("cellAt", r, c), table->cellAt(r, c));
  // One placeholder however often it is asked: nothing piles up.
  if (table->cellAt(-1, -1) != table->cellAt(rows, columns))
    a.fault(QStringLiteral("cellAt"), QStringLiteral("a new cell at each question"));

  // Rows and columns out of range (descriptions, headers, selection).
  for (int r : outRows) {
    table->rowDescription(r);
    a.missing(at("row header cellAt", r, 0), table->cellAt(r, 0));
    if (table->isRowSelected(r)) a.fault(at("isRowSelected", r), QStringLiteral("true"));
    if (table->selectRow(r)) a.fault(at("selectRow", r), QStringLiteral("true"));
    if (table->unselectRow(r)) a.fault(at("unselectRow", r), QStringLiteral("true"));
  }
  for (int c : outColumns) {
    table->columnDescription(c);
    a.missing(at("column header cellAt", 0, c), table->cellAt(0, c));
    if (table->isColumnSelected(c)) a.fault(at("isColumnSelected", c), QStringLiteral("true"));
    if (table->selectColumn(c)) a.fault(at("selectColumn", c), QStringLiteral("true"));
    if (table->unselectColumn(c)) a.fault(at("unselectColumn", c), QStringLiteral("true"));
  }
  if (model) {
    QModelIndexList now = model->selectedIndexes(), was = selectedBefore;
    std::sort(now.begin(), now.end());
    std::sort(was.begin(), was.end());
    if (now != was || model->currentIndex() != currentBefore)
      a.fault(QStringLiteral("selection out of range"), QStringLiteral("changed the selection"));
  }

  // The row and column at an index, and the extents at it
  // (GetRowColumnExtentsAtIndex: row index / columns, column index % columns).
  for (int i : {-1, rows * columns, rows * columns + 1, children, children + 1, 0, children - 1}) {
    a.atIndex(i);
    if (columns <= 0) continue;
    const int r = i / columns, c = i % columns;
    if (r >= 0 && r < rows && c >= 0 && c < columns) a.real(at("cellAt", r, c), table->cellAt(r, c), r, c);
    else a.missing(at("cellAt at index", i), table->cellAt(r, c));
  }

  // The first cell and the selected ones are the list's own.
  if (rows > 0 && columns > 0) a.real(at("cellAt", 0, 0), table->cellAt(0, 0), 0, 0);
  const QList<QAccessibleInterface*> selected = table->selectedCells();
  if (selected.size() != table->selectedCellCount())
    a.fault(QStringLiteral("selectedCells"), QStringLiteral("%1 of %2").arg(selected.size()).arg(table->selectedCellCount()));
  for (QAccessibleInterface* cell : selected)
    if (!cell || list->indexOfChild(cell) < 0) a.fault(QStringLiteral("selectedCells"), QStringLiteral("not a child"));
  table->selectedRows();
  table->selectedColumns();
  table->selectedRowCount();
  table->selectedColumnCount();
  return a.wrong;
}

QList<QAbstractItemView*> itemViews(QWidget* window) {
  QList<QAbstractItemView*> views = window->findChildren<QAbstractItemView*>();
  if (auto* v = qobject_cast<QAbstractItemView*>(window)) views.prepend(v);
  for (QComboBox* box : window->findChildren<QComboBox*>()) views.append(box->view());
  for (QLineEdit* e : window->findChildren<QLineEdit*>())
    if (QCompleter* c = e->completer()) views.append(c->popup());
  // A header is no list of its own: its cells are the list's headers.
  views.erase(std::remove_if(views.begin(), views.end(),
                             [](const QAbstractItemView* v) { return v->inherits("QHeaderView"); }),
              views.end());
  QList<QAbstractItemView*> once;
  for (QAbstractItemView* v : views)
    if (!once.contains(v)) once.append(v);
  return once;
}

}  // namespace testkit
