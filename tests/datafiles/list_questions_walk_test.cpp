// Every list, tree and table of every window (drop-down lists and the lists
// of completions included) answers every question an accessibility bridge
// asks of it (tests/common/listquestions.h), rows and columns below 0, at
// the count and past it, empty lists among them, and the program goes on:
// the module windows as each opens, the program's own windows and the PDF
// file dialog over a folder of reports and over an empty one.
// KARVELL_LIST_REPORT names a file each list asked is added to (window,
// list, rows, columns).
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/pdffiledialog.h"
#include "kit/ui/forms.h"
#include "listquestions.h"
#include "windowwalk.h"
#include "testkit.h"

namespace {

QString fromAscii(const char* s) { return QString::fromLatin1(s); }

void note(const QWidget* window, QAbstractItemView* view) {
  const QString report = qEnvironmentVariable("KARVELL_LIST_REPORT");
  if (report.isEmpty()) return;
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
  QAccessibleTableInterface* t = a ? a->tableInterface() : nullptr;
  QFile f(report);
  if (!t || !f.open(QIODevice::Append | QIODevice::Text)) return;
  const QString name = a->text(QAccessible::Name).isEmpty() ? view->objectName() : a->text(QAccessible::Name);
  f.write(QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
              .arg(window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle(), name,
                   QString::fromLatin1(view->metaObject()->className()))
              .arg(t->rowCount())
              .arg(t->columnCount())
              .toUtf8());
}

// Returns how many lists were asked.
int expectEveryListAnswered(QWidget* window) {
  int asked = 0;
  for (QAbstractItemView* v : testkit::itemViews(window)) {
    SCOPED_TRACE(v->objectName().toStdString());
    const QStringList wrong = testkit::unansweredListQuestions(v);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    note(window, v);
    ++asked;
  }
  return asked;
}

int expectEveryShownListAnswered() {
  int asked = 0;
  for (kit::Form* f : kit::Forms::loaded()) {
    if (!f->isVisible()) continue;
    SCOPED_TRACE(f->objectName().toStdString());
    asked += expectEveryListAnswered(f);
  }
  return asked;
}

TEST(ListQuestionsWalk, EveryModuleWindowAsItOpens) {
  int asked = 0;
  testkit::walkModuleWindows([&](kit::Form*) { asked += expectEveryShownListAnswered(); });
  // The walk met the lists it is for (the thermal expansion's materials and
  // the wall thickness sizes among them).
  EXPECT_GT(asked, 0);
}

// The main menu, the file manager (its drive, directory and file lists), the
// set-up, print and message windows, the calculator and help.
TEST(ListQuestionsWalk, TheProgramsOwnWindows) {
  int asked = 0;
  EXPECT_GT(testkit::walkOwnWindows([&](kit::Form*) { asked += expectEveryShownListAnswered(); }), 0);
  EXPECT_GT(asked, 0);
}

// The PDF file dialog's lists: its "Files" list and tree, the folders it
// looks in, its side bar and the completions of the name box, over a folder
// of reports (the files listed as the dialog reads the folder) and over an
// empty folder.
TEST(ListQuestionsWalk, PdfFileDialogOverReportsAndOverNothing) {
  QTemporaryDir reports, empty;
  ASSERT_TRUE(reports.isValid() && empty.isValid());
  for (const char* file : {"flange.pdf", "loop.pdf", "supports.pdf"}) {
    QFile f(reports.filePath(fromAscii(file)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  for (const QTemporaryDir* dir : {&reports, &empty}) {
    SCOPED_TRACE(dir->path().toStdString());
    app::PdfFileDialog dialog(QStringLiteral("Report: save the report as a PDF file"),
                              dir->filePath(QStringLiteral("report.pdf")));
    dialog.show();
    auto* files = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    ASSERT_NE(files, nullptr);
    const int expected = dir == &reports ? 3 : 0;
    // The dialog reads the folder in a thread of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == expected; }, 60000));
    EXPECT_GT(expectEveryListAnswered(&dialog), 3);
    dialog.hide();
  }
}

}  // namespace
