#include "printtitles.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include "app/formmain.h"
#include "app/printdata.h"
#include "datafiles/filemanager.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/filelists.h"
#include "testkit.h"

namespace testkit {

TitleDialog openTitles(QWidget* printButton) {
  click(printButton);
  TitleDialog d;
  d.dialog = kit::Forms::find<Printdata>();
  if (!d.dialog) {
    ADD_FAILURE() << "the print button opened no title dialog";
    return d;
  }
  d.print = kit::control<QPushButton>(d.dialog, "Command1");
  EXPECT_TRUE(d.dialog->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return d.dialog && QApplication::activeWindow() == d.dialog; }, 10000))
      << "the title dialog is not the active window";
  return d;
}

void expectTitlesClosed(const TitleDialog& d) {
  EXPECT_FALSE(d.dialog && d.dialog->isVisible()) << "the title dialog still shows";
  EXPECT_FALSE(d.print && d.print->isVisible()) << "its Print is still shown";
  EXPECT_EQ(kit::Forms::find<Printdata>(), nullptr) << "the title dialog is still loaded";
  flushDeletes();
  EXPECT_TRUE(d.dialog.isNull()) << "the title dialog lives on";
  EXPECT_TRUE(d.print.isNull()) << "its Print lives on";
}

QString printFromTitles(const TitleDialog& d, const QString& title1) {
  if (!d.dialog || !d.print) {
    ADD_FAILURE() << "no title dialog to print from";
    return {};
  }
  if (!title1.isNull()) type(d.dialog->Txttitl1(), title1);
  // The tests print to one PDF file: gone first, so only this report makes it.
  const QString pdf = kit::PagePrinter::pdfOverride();
  QFile::remove(pdf);
  click(d.print);
  if (!QFile::exists(pdf) || kit::printer().lastOutput() != pdf) {
    ADD_FAILURE() << "nothing was printed";
    return {};
  }
  return pdfText(pdf, true);
}

void readThroughFileManager(QWidget* openButton, const QString& path) {
  const QFileInfo file(path);
  const QString name = file.fileName();
  app::mainMenu()->setUserdir(file.absolutePath());
  click(openButton);
  auto* fm = kit::Forms::find<Filemanager>();
  if (!fm) {
    ADD_FAILURE() << "Open showed no file manager";
    return;
  }
  activate(fm);
  auto* files = kit::control<kit::FileListBox>(fm, "File1");
  int row = -1;
  for (int i = 0; i < files->count(); ++i)
    if (files->item(i)->text() == name) row = i;
  if (row < 0) {
    ADD_FAILURE() << name.toStdString() << " is not listed";
    return;
  }
  clickRow(files, row);
  flushDeletes();
}

void expectTitlesKeptAndBroughtForward(QWidget* module, QWidget* printButton) {
  const TitleDialog d = openTitles(printButton);
  if (!d.dialog) return;
  const QString t1 = QStringLiteral("Unit 7 crude heater"), t2 = QStringLiteral("Line 12-P-3101, case B");
  type(d.dialog->Txttitl1(), t1);
  type(d.dialog->txttitl2(), t2);
  activate(module);
  activate(d.dialog);
  EXPECT_EQ(d.dialog->Txttitl1()->text(), t1);
  EXPECT_EQ(d.dialog->txttitl2()->text(), t2);
  activate(module);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == module; }, 10000));
  const TitleDialog again = openTitles(printButton);
  EXPECT_EQ(again.dialog, d.dialog) << "a second dialog was opened";
  EXPECT_EQ(d.dialog->Txttitl1()->text(), t1);
  EXPECT_EQ(d.dialog->txttitl2()->text(), t2);
  expectInOrder(printFromTitles(again), {t1, t2});
}

void closeFromTitleBar(QWidget* window) {
  if (!window || !window->isVisible() || !window->windowHandle()) {
    ADD_FAILURE() << "no window shown to close";
    return;
  }
  QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window->windowHandle());
}

void expectTitlesFollowResults(const std::vector<TitlesAfterChange>& changes,
                               const std::function<QWidget*()>& printButton,
                               const std::function<QStringList()>& shown) {
  for (const TitlesAfterChange& c : changes) {
    SCOPED_TRACE(c.name);
    c.first();
    const QStringList before = shown();
    const TitleDialog first = openTitles(printButton());
    c.change();
    expectTitlesClosed(first);
    c.next();
    const QStringList now = shown();
    EXPECT_NE(now.join(QStringLiteral(" | ")).toStdString(), before.join(QStringLiteral(" | ")).toStdString())
        << "the next case shows the first one's results";
    const QString text = printFromTitles(openTitles(printButton()));
    const QString flat = text.simplified();
    for (const QString& r : now)
      EXPECT_TRUE(flat.contains(r.simplified())) << "not printed: \"" << r.toStdString() << '"';
    expectInOrder(text, c.printed);
    for (const QString& a : c.absent)
      EXPECT_FALSE(flat.contains(a.simplified())) << "printed: \"" << a.toStdString() << '"';
    kit::Forms::unloadAll();
    flushDeletes();
  }
}

QStringList captions(const QWidget* window, std::initializer_list<const char*> names) {
  QStringList out;
  for (const char* n : names) out << kit::control<QLabel>(window, n)->text();
  return out;
}

}  // namespace testkit
