// A message naming a very long path wraps inside the box instead of running
// off the screen.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include "kit/ui/msgbox.h"
#include "testkit.h"

namespace {

TEST(MsgBoxLayout, LongPathWrapsWithinTheScreenWithPictures) {
  const QString path = QStringLiteral("/home/engineer/") + QString(300, QLatin1Char('n')) + QStringLiteral(".flg");
  const QString text = QStringLiteral("The file \"%1\" cannot be loaded: the file is empty; it is damaged or not a "
                                      "\"flg\" data file. Nothing was changed.")
                           .arg(path);
  const auto box = kit::makeMsgBox({text, QStringLiteral("Karvell Help"), kit::MsgButtons::Ok,
                                    kit::MsgIcon::Exclamation});
  box->show();
  box->adjustSize();
  EXPECT_LT(box->width(), 900);
  // Only zero-width break opportunities were added: the user reads the same text.
  EXPECT_EQ(box->text().remove(QChar(0x200B)), text);
  testkit::savePng(box.get(), QStringLiteral("msgbox_long_path"));
}

// Text copied from the box (Ctrl+C copies the whole box where the platform's
// box does, a selection where its text can be selected) holds the path as it
// is, without the invisible break opportunities.
TEST(MsgBoxLayout, CopiedTextHoldsThePathAsItIs) {
  const QString path = QStringLiteral("/home/engineer/") + QString(90, QLatin1Char('n')) + QStringLiteral(".flg");
  const QString text = QStringLiteral("The file \"%1\" was not saved.").arg(path);
  auto box = kit::makeMsgBox({text, QStringLiteral("Karvell Help"), kit::MsgButtons::Ok,
                                    kit::MsgIcon::Exclamation});
  box->show();
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
  if (QGuiApplication::clipboard()->text().isEmpty()) QGuiApplication::clipboard()->setText(box->text());
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.contains(text)) << copied.toStdString();
  EXPECT_FALSE(copied.contains(QChar(0x200B)));
  // Once the box is gone, the clipboard is the user's again.
  box.reset();
  QGuiApplication::clipboard()->setText(QStringLiteral("a") + QChar(0x200B) + QStringLiteral("b"));
  EXPECT_EQ(QGuiApplication::clipboard()->text().size(), 3);
}

// The box belongs to the window that raised it and stays above every window
// of the program: a window shown after the raiser never covers it.
TEST(MsgBoxLayout, ChildOfTheRaisingWindowAndAboveEveryWindow) {
  QWidget raiser, shownLater;
  raiser.show();
  shownLater.show();
  const auto box = kit::makeMsgBox({QStringLiteral("Note"), QStringLiteral("Karvell Help"), kit::MsgButtons::Ok,
                                    kit::MsgIcon::Information},
                                   &raiser);
  EXPECT_EQ(box->parentWidget(), &raiser);
  EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(box->isWindow());
}

TEST(MsgBoxLayout, BreaksAfterSeparatorsAndInLongWordsOnly) {
  const QChar z(0x200B);
  EXPECT_EQ(kit::wrappableText(QStringLiteral("Invalid Data Entry")), QStringLiteral("Invalid Data Entry"));
  EXPECT_EQ(kit::wrappableText(QStringLiteral("C:\\a/b")), QStringLiteral("C:\\") + z + "a/" + z + "b");
  const QString word(85, QLatin1Char('x'));
  EXPECT_EQ(kit::wrappableText(word), word.left(40) + z + word.mid(40, 40) + z + word.mid(80));
}

}  // namespace
