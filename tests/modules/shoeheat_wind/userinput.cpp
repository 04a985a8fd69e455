/*
 * Sends simulated key events to line edits, so text arrives through the widget's own key handling,
 * and checks PDF text with helpers from testkit.
 */
#include "userinput.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "testkit.h"

namespace shoewindtest {

void typeInto(QLineEdit* f, const QString& text) {
  f->setFocus();
  QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
  // keyClicks sends nothing for an empty string, which would leave the old text selected but still
  // there.
  if (text.isEmpty()) QTest::keyClick(f, Qt::Key_Delete);
  else QTest::keyClicks(f, text);
}

void pasteInto(QLineEdit* f, const QString& text) {
  QApplication::clipboard()->setText(text);
  f->setFocus();
  QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
}

QStringList cutOffLabels(QWidget* window) { return testkit::cutOffLabels(window); }

void expectInOrder(const QString& pdf, const QStringList& lines, const QString& pngName) {
  const QRegularExpression blanks(QStringLiteral("\\s+"));
  const QString text = testkit::pdfText(pdf).remove(blanks);
  qsizetype at = 0;
  for (QString s : lines) {
    s.remove(blanks);
    const qsizetype found = text.indexOf(s, at);
    // A failed ASSERT returns from this function only: no PNG is saved and the calling test runs
    // on.
    ASSERT_GE(found, 0) << s.toStdString() << "\n---\n" << testkit::pdfText(pdf).toStdString();
    // Resuming past the match means a line listed twice must occur twice.
    at = found + s.size();
  }
  testkit::savePdfPage(pdf, pngName, 60);
}

QString writeFile(const QString& name, const QByteArray& bytes) {
  const QString path = testkit::tempDir() + QLatin1Char('/') + name;
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  // The QFile destructor flushes and closes the file on return.
  return path;
}

}  // namespace shoewindtest
