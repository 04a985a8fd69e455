// The set-up file's values and layouts, and the main menu's size rule.
#include <gtest/gtest.h>

#include "app/menulayout.h"
#include "app/setuprecord.h"

namespace {

using app::SetupRead;
using app::SetupRecord;
using kit::SeqValue;

// A record with reserved values of every kind, as an earlier version may
// have left them.
SetupRecord mixedRecord() {
  SetupRecord r = SetupRecord::defaults(QStringLiteral("/srv/karvell"));
  r.userdir = QStringLiteral("/home/eng/flanges");
  r.units = QStringLiteral("eng");
  r.pagetype = QStringLiteral("letter");
  r.reserved[0] = SeqValue::fromString(QStringLiteral("abc"));
  r.reserved[1] = SeqValue::fromEmpty();
  const auto read = kit::readSeqValues("1.50,#TRUE#,-7,0.25E+3");
  r.reserved[2] = read[0];
  r.reserved[9] = read[1];
  r.reserved[10] = read[2];
  r.reserved[17] = read[3];
  r.trailing[0] = SeqValue::fromString(QString());
  r.trailing[2] = SeqValue::fromEmpty();
  return r;
}

TEST(SetupFileTest, DefaultFileByteForByte) {
  const SetupRecord r = SetupRecord::defaults(QStringLiteral("/home/eng"));
  EXPECT_EQ(app::menuSetupBytes(r, 0, 0),
            QByteArray("\"/home/eng\",\"/home/eng\",\"si\",\"a4\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n"
                       "0,0,0,0,0,0,0\r\n"));
}

TEST(SetupFileTest, MenuLayoutKeepsReservedValuesAsRead) {
  const SetupRecord r = mixedRecord();
  const QByteArray b = app::menuSetupBytes(r, 1530, 40000);
  EXPECT_EQ(b, QByteArray("\"/srv/karvell\",\"/home/eng/flanges\",\"eng\",\"letter\"\r\n"
                          "\"abc\",,1.50,0,0,0,0,0,0,#TRUE#\r\n"
                          "-7,0,0,0,0,0\r\n"
                          "0,0.25E+3,1530,40000,\"\",0,\r\n"));
  const SetupRead back = app::parseSetup(b);
  ASSERT_EQ(back.status, SetupRead::Status::Ok);
  EXPECT_EQ(back.record.reserved, r.reserved);
  EXPECT_EQ(back.record.trailing, r.trailing);
  EXPECT_EQ(back.record.reserved[2].text, "1.50");  // number text kept, not "1.5"
  EXPECT_EQ(back.record.top, 1530);
  EXPECT_EQ(back.record.left, 40000);  // beyond 16 bits, kept
  EXPECT_EQ(app::menuSetupBytes(back.record, 1530, 40000), b);
}

TEST(SetupFileTest, EditorLayoutIsReadBackAs27Values) {
  SetupRecord r = mixedRecord();
  r.top = 600;
  r.left = 45;
  const QByteArray b = app::editorSetupBytes(r, QStringLiteral("Version 4.00"));
  EXPECT_EQ(b, QByteArray("\"/srv/karvell\",\"/home/eng/flanges\",\"eng\",\"letter\"\r\n"
                          "\"abc\",,1.50,0,0,0,0,0\r\n"
                          "0,#TRUE#,-7,0,0,0,0,0\r\n"
                          "0,0.25E+3,600,45,\"\",0,,\"Version 4.00\"\r\n"));
  const SetupRead back = app::parseSetup(b);
  ASSERT_EQ(back.status, SetupRead::Status::Ok);
  EXPECT_EQ(back.record.userdir, "/home/eng/flanges");
  EXPECT_EQ(back.record.units, "eng");
  EXPECT_EQ(back.record.pagetype, "letter");
  EXPECT_EQ(back.record.reserved, r.reserved);
  EXPECT_EQ(back.record.trailing, r.trailing);
  EXPECT_EQ(back.record.top, 600);
  EXPECT_EQ(back.record.left, 45);
}

// The set-up file's free text is the data directory, a folder chosen in the
// directory list, whose name may hold any character but "/" and NUL: a tab,
// a line break or another control character is written as it is and read
// back, by both layouts, so the program finds its folder again.
TEST(SetupFileTest, DirectoryNamedWithControlCharactersIsReadBack) {
  SetupRecord r = mixedRecord();
  r.userdir = QString::fromUtf16(u"/home/eng/Line 1\u000bLine 2\u000c\u001f\u007f\t\r\nend");
  for (const QByteArray& b : {app::menuSetupBytes(r, 0, 0), app::editorSetupBytes(r, QStringLiteral("Version 4.00"))}) {
    const SetupRead back = app::parseSetup(b);
    ASSERT_EQ(back.status, SetupRead::Status::Ok) << back.reason.toStdString();
    EXPECT_EQ(back.record.userdir, r.userdir);
    EXPECT_EQ(back.record.units, "eng");
  }
}

struct DamagedCase {
  const char* what;
  QByteArray bytes;
};

class DamagedSetupTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSetupTest, IsRefused) {
  const SetupRead r = app::parseSetup(GetParam().bytes);
  EXPECT_EQ(r.status, SetupRead::Status::Damaged);
  EXPECT_FALSE(r.reason.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSetupTest,
    ::testing::Values(
        DamagedCase{"empty", QByteArray()},
        DamagedCase{"26 values", "\"a\",\"b\",\"si\",\"a4\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n"},
        DamagedCase{"quoted top", "\"a\",\"b\",\"si\",\"a4\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,\"abc\",0,0,0,0\r\n"},
        DamagedCase{"bare word top", "\"a\",\"b\",\"si\",\"a4\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,top,0,0,0,0\r\n"},
        // The opening quote of a reserved text lost: a bare word where a value belongs.
        DamagedCase{"lost quote", "\"a\",\"b\",\"si\",\"a4\"\r\n0,0,0,kept\",0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n"},
        DamagedCase{"top beyond range", "\"a\",\"b\",\"si\",\"a4\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,1e400,0,0,0,0\r\n"},
        DamagedCase{"truth left", "\"a\",\"b\",\"si\",\"a4\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,#FALSE#,0,0,0\r\n"},
        // Codes no module or report knows.
        DamagedCase{"units metric", "\"a\",\"b\",\"metric\",\"a4\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n"},
        DamagedCase{"units in capitals", "\"a\",\"b\",\"SI\",\"a4\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n"},
        DamagedCase{"paper a3", "\"a\",\"b\",\"si\",\"a3\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n"},
        DamagedCase{"paper empty", "\"a\",\"b\",\"eng\",\"\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n"},
        // A double quote inside a stored path: the reader would cut it at the quote.
        DamagedCase{"quote in path", "\"a\",\"/home/a\"b\",\"si\",\"a4\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n"},
        DamagedCase{"quote in reserved text", "\"a\",\"b\",\"si\",\"a4\"\r\n0,0,0,\"x\"y\",0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n"}),
    [](const auto& info) {
      QString n = QString::fromLatin1(info.param.what);
      n.replace(QLatin1Char(' '), QLatin1Char('_'));
      return n.toStdString();
    });

// Reasons name the code found, so the user sees what was wrong.
TEST(SetupFileTest, UnknownCodesAreNamedInTheReason) {
  const QByteArray tail = "\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n";
  EXPECT_TRUE(app::parseSetup("\"a\",\"b\",\"metric\",\"a4\"" + tail).reason.contains(QLatin1String("\"metric\"")));
  EXPECT_TRUE(app::parseSetup("\"a\",\"b\",\"si\",\"a3\"" + tail).reason.contains(QLatin1String("\"a3\"")));
  // Blanks after a closing quote are no damage.
  EXPECT_EQ(app::parseSetup("\"a\" ,\"b\",\"si\" ,\"quarto\"" + tail).status, SetupRead::Status::Ok);
}

TEST(SetupFileTest, MissingFileIsNotDamaged) {
  EXPECT_EQ(app::readSetupFile(QStringLiteral("/nonexistent/kvsetup.kv2")).status, SetupRead::Status::Missing);
}

// The menu: screen capped at 15000 x 11500 twips, height less 500; Frame1's
// right edge on the centre line, its top h / 2 - 9135 / 2 - 500 with h the
// capped screen height; Frame2 100 twips right of the centre line.
struct SizeCase {
  double screenW, screenH;
  double width, height, frame1Left, frame1Top, frame2Left;
};

class MenuSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MenuSizeTest, FollowsTheScreenUpToTheCaps) {
  const SizeCase& c = GetParam();
  const app::MenuLayout m = app::menuLayout(c.screenW, c.screenH);
  EXPECT_DOUBLE_EQ(m.width, c.width);
  EXPECT_DOUBLE_EQ(m.height, c.height);
  EXPECT_DOUBLE_EQ(m.frame1Left, c.frame1Left);
  EXPECT_DOUBLE_EQ(m.frame1Top, c.frame1Top);
  EXPECT_DOUBLE_EQ(m.frame2Left, c.frame2Left);
  EXPECT_DOUBLE_EQ(m.frame2Top, m.frame1Top);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuSizeTest,
    ::testing::Values(
        // 12000 x 9000: no cap; 12000 x 8500; Frame1 at 6000 - 5685 = 315, 4500 - 4567.5 - 500.
        SizeCase{12000, 9000, 12000, 8500, 315, -567.5, 6100},
        // 19200 x 14400: both capped; 15000 x 11000; 7500 - 5685 = 1815, 5750 - 4567.5 - 500.
        SizeCase{19200, 14400, 15000, 11000, 1815, 682.5, 7600},
        // 15360 x 11520: h = 11500 gives Frame1.Top 682.5, not 5760 - 5067.5.
        SizeCase{15360, 11520, 15000, 11000, 1815, 682.5, 7600}));

TEST(MenuSizeTest, ButtonsAndLabelsUnderTheFrames) {
  const app::MenuLayout m = app::menuLayout(19200, 14400);
  // Command21's right edge on Frame2's: 7600 + 5685 - 615; under it by 100.
  EXPECT_DOUBLE_EQ(m.helpLeft, 12670);
  EXPECT_DOUBLE_EQ(m.helpTop, 682.5 + 9135 + 100);
  EXPECT_DOUBLE_EQ(m.setupLeft, 12670 - app::kSetupButtonWidth - 100);
  EXPECT_DOUBLE_EQ(m.setupTop, m.helpTop);
  EXPECT_DOUBLE_EQ(m.versionLeft, 1815);
  EXPECT_DOUBLE_EQ(m.versionTop, 9917.5);
  EXPECT_DOUBLE_EQ(m.dateTop, 9917.5 + 350);
  EXPECT_DOUBLE_EQ(m.progLeft, 7500 - app::kProgFrameWidth / 2);
  EXPECT_DOUBLE_EQ(m.progTop, 5500 - app::kProgFrameHeight / 2);
}

struct ClampCase {
  double left, top;
  int wantLeft, wantTop;
};

class MenuPositionTest : public ::testing::TestWithParam<ClampCase> {};

// A 15000 x 11000 menu on two screens side by side, 57600 x 16200 twips.
TEST_P(MenuPositionTest, StaysOnTheDesktop) {
  const ClampCase& c = GetParam();
  const app::MenuPosition p = app::clampMenuPosition(c.left, c.top, 15000, 11000, 0, 0, 57600, 16200);
  EXPECT_EQ(p.left, c.wantLeft);
  EXPECT_EQ(p.top, c.wantTop);
}

INSTANTIATE_TEST_SUITE_P(Positions, MenuPositionTest,
                         ::testing::Values(ClampCase{40000, 3000, 40000, 3000},  // beyond 16 bits, on screen 2
                                           ClampCase{-450, -15, 0, 0},
                                           ClampCase{60000, 20000, 42600, 5200},
                                           ClampCase{1e12, 0, 42600, 0}));

TEST(MenuPositionTest, MenuLargerThanTheDesktopSitsAtItsOrigin) {
  const app::MenuPosition p = app::clampMenuPosition(300, 300, 15000, 11000, 0, 0, 12000, 9000);
  EXPECT_EQ(p.left, 0);
  EXPECT_EQ(p.top, 0);
}

}  // namespace

namespace {
// Paths the set-up file can hold exactly, and those it would mangle or cut.
TEST(SetupPath, FitsTheFileOnlyWhenStoredExactly) {
  EXPECT_TRUE(app::pathFitsSetupFile(QStringLiteral("/home/eng/data")));
  EXPECT_TRUE(app::pathFitsSetupFile(QStringLiteral("C:\\Projekte\\Über")));  // in the code page
  EXPECT_FALSE(app::pathFitsSetupFile(QStringLiteral("/home/eng/проект")));
  EXPECT_FALSE(app::pathFitsSetupFile(QStringLiteral("/home/eng/a\"b")));
}
}  // namespace
