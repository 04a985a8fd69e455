#include "app/pdffiledialog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCompleter>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "kit/atomicfile.h"
#include "kit/ui/appearing.h"
#include "kit/ui/boundedranges.h"
#include "kit/ui/bridgeguard.h"
#include "kit/ui/listaccessible.h"
#include "kit/ui/msgbox.h"

namespace app {
namespace {

// The pages holding the file list (the list and the details view): shown as
// a plain pane, which a screen reader passes in silence, not as a "layered
// pane" said before the file with the focus.
QAccessibleInterface* fileListPagesAccessible(const QString& cls, QObject* o) {
  if (cls != QLatin1String("QStackedWidget") || o->objectName() != QLatin1String("stackedWidget")) return nullptr;
  for (QObject* p = o->parent(); p; p = p->parent())
    if (dynamic_cast<PdfFileDialog*>(p)) return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Pane);
  return nullptr;
}

// The file list as Tab reaches it is heard as the file with the focus: a
// row is made current where none is (selecting nothing, so the name box
// keeps what it holds), and the screen reader is told of that row after the
// list's own focus, which it would say alone ("Files tree").
void tellCurrentRow(QAbstractItemView* view) {
  if (!view->hasFocus() || !view->model()) return;
  QModelIndex current = view->currentIndex();
  if (!current.isValid()) {
    current = view->model()->index(0, 0, view->rootIndex());
    if (!current.isValid()) return;
    view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  }
  if (!kit::screenReaderListens()) return;
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
  QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
  QAccessibleInterface* cell = table ? table->cellAt(current.row(), 0) : nullptr;
  if (!cell) return;
  QAccessibleEvent focus(cell, QAccessible::Focus);
  kit::tellScreenReader(&focus);
}

}  // namespace

QString pdfTarget(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  QString name = path.mid(slash + 1).trimmed();
  if (name.isEmpty()) return {};
  if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
  return path.left(slash + 1) + name;
}

namespace {
// The dialog's lists and pages are made by QFileDialog's own constructor, and
// a screen reader already listening asks for them as they are made: what
// they are told as must be in place before then, or Qt's own objects are
// kept for them. No parent.
QWidget* describedToScreenReaders() {
  static const bool factory = (QAccessible::installFactory(fileListPagesAccessible), true);
  Q_UNUSED(factory);
  kit::describeListsToScreenReaders();
  kit::answerBoundedRanges();
  kit::guardBridgeCalls();
  return nullptr;
}
}  // namespace

PdfFileDialog::PdfFileDialog(const QString& caption, const QString& suggested)
    : QFileDialog(describedToScreenReaders(), caption, QString(), QStringLiteral("PDF files (*.pdf)")) {
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  selectFile(suggested);
  offered_ = QFileInfo(suggested).fileName();
  for (const char* name : {"listView", "treeView"})
    if (auto* view = findChild<QAbstractItemView*>(QLatin1String(name))) view->installEventFilter(this);
  // The details' columns (size, type, date modified) as wide as what they
  // show, the name taking the rest: at Qt's own widths the date was cut.
  if (auto* tree = findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < header->count(); ++c) header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  }
  resize(std::max(width(), 760), height());
}

bool PdfFileDialog::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusIn)
    if (auto* view = qobject_cast<QAbstractItemView*>(watched))
      // After the list's own focus is told.
      QTimer::singleShot(0, view, [view] { tellCurrentRow(view); });
  return QFileDialog::eventFilter(watched, e);
}

void PdfFileDialog::accept() {
  const QString typed = selectedFiles().value(0);
  // A folder's name goes into the folder, as in any file dialog, and the
  // dialog is then as at its start there: the name offered in the name box,
  // no list of completions left open (it would take the next Escape).
  if (typed.isEmpty() || QFileInfo(typed).isDir()) {
    QFileDialog::accept();
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      if (QCompleter* c = name->completer()) c->popup()->hide();
      name->setText(offered_);
      name->selectAll();
    }
    return;
  }
  const QString path = pdfTarget(typed);
  if (path.isEmpty()) return;
  if (const QString fault = kit::saveRefusal(path); !fault.isEmpty()) {
    kit::msgBox(QStringLiteral("The report cannot be saved as \"%1\" (%2). Choose another name.").arg(path, fault),
                kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, windowTitle(), this);
    return;
  }
  if (QFileInfo::exists(path) &&
      !kit::replaceConfirmed(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
                             kit::MsgIcon::Exclamation, windowTitle(), this))
    return;
  chosen_ = path;
  QDialog::accept();
}

}  // namespace app
