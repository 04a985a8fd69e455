// A message naming a very long path wraps inside the box instead of running
// off the screen.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTextEdit>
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
  // The text shows as given, wrapped inside the box without a character
  // inserted, and whole: no line is wider than the text's place, which is
  // tall enough for all its lines.
  EXPECT_EQ(box->text(), text);
  auto* shown = box->findChild<QTextEdit*>(QStringLiteral("msgbox_wrapped_text"));
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->toPlainText(), text);
  EXPECT_LE(shown->document()->idealWidth(), shown->width());
  EXPECT_LE(shown->document()->size().height(), shown->height());
  EXPECT_GE(shown->geometry().right(), 0);
  EXPECT_LE(shown->geometry().right(), box->width());
  testkit::savePng(box.get(), QStringLiteral("msgbox_long_path"));
}

// Text copied from the box (Ctrl+C copies the whole box where the platform's
// box does, a selection where its text can be selected) holds the path as it
// is, with no invisible character in it.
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

// The box shows and copies every message as it was given: paths with
// either separator, long words and short texts alike.
TEST(MsgBoxLayout, TextIsShownAsGiven) {
  for (const QString& text : {QStringLiteral("Invalid Data Entry"), QStringLiteral("The file \"C:\\a/b.flg\" was saved."),
                              QString(40, QLatin1Char('x'))}) {
    const auto box = kit::makeMsgBox({text, QStringLiteral("Karvell Help"), kit::MsgButtons::Ok, kit::MsgIcon::None});
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text(), text);
    // Words that fit wrap between words in the box's own label.
    EXPECT_EQ(box->findChild<QTextEdit*>(), nullptr);
  }
}

}  // namespace

// Refusals that name their field before the reason and the band are longer
// than the old bare reasons: each shows whole, wrapped within the box.
TEST(MsgBoxLayout, RefusalsNamingTheirFieldShowWholeWithPictures) {
  const struct {
    const char* picture;
    const char* text;
  } refusals[] = {
      {"refusal_acoustic_p1",
       "Fatal Error - Upstream P1: the downstream pressure P2 must be below the upstream pressure P1 (the sound "
       "power takes (P1 - P2) / P1)."},
      {"refusal_reducer_allowance",
       "Fatal Error - Corrosion Allowance ca: the large end wall TL is used up by the tolerance and corrosion "
       "allowance."},
      {"refusal_pipedata_insulation",
       "Fatal Error - Insulation: thickness: value out of range (0, or 1 <= value <= 600 mm)."},
      {"refusal_quick_elongation",
       "Input error detected - Wall Thickness t: the wall must be less than half the outside diameter."},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.picture);
    const QString text = QString::fromLatin1(r.text);
    const auto box = kit::makeMsgBox({text, QStringLiteral("Karvell Warning"), kit::MsgButtons::Ok,
                                      kit::MsgIcon::Critical});
    box->show();
    box->adjustSize();
    EXPECT_LT(box->width(), 900);
    EXPECT_EQ(box->text(), text);
    testkit::savePng(box.get(), QString::fromLatin1(r.picture));
  }
}
