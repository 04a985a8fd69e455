// A message naming a very long path wraps inside the box instead of running
// off the screen.
#include <gtest/gtest.h>

#include <QMessageBox>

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

TEST(MsgBoxLayout, BreaksAfterSeparatorsAndInLongWordsOnly) {
  const QChar z(0x200B);
  EXPECT_EQ(kit::wrappableText(QStringLiteral("Invalid Data Entry")), QStringLiteral("Invalid Data Entry"));
  EXPECT_EQ(kit::wrappableText(QStringLiteral("C:\\a/b")), QStringLiteral("C:\\") + z + "a/" + z + "b");
  const QString word(85, QLatin1Char('x'));
  EXPECT_EQ(kit::wrappableText(word), word.left(40) + z + word.mid(40, 40) + z + word.mid(80));
}

}  // namespace
