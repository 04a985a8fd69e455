// The lcr data file through the window: every field, the unit system and the
// tolerance mode come back; a file without the mode (value 26 = 0, as earlier
// versions wrote) is read with the stricter mode for its walls, else the
// window's, and says so; a damaged or foreign file is refused and changes
// nothing.
#include "reducer_window_fixture.h"

#include <QFile>
#include <QMessageBox>
#include <QMap>

#include "datafiles/record.h"
#include "kit/ui/msgbox.h"
#include "printtitles.h"

namespace {

const QStringList kFields = {"titl1", "titl2", "LDoin", "Lwtin", "Sdoin", "Swtin", "LCin", "CAin",
                             "TOLin", "Cwtin", "Pintin", "Pextin", "EHin", "SAin", "SHin", "YSambin",
                             "YStin", "UTSambin", "Efacin", "Poisin", "FAin", "MLin", "MTin"};

class ReducerRecord : public ReducerWindow {
 protected:
  QMap<QString, QString> snap() const {
    QMap<QString, QString> s;
    for (const QString& f : kFields) s[f] = kit::control<QLineEdit>(w, f)->text();
    for (const char* o : {"Opteng", "Optsi", "Optpercent", "Optlentol"}) s[o] = chosen(o) ? "on" : "off";
    s["Filename"] = lbl("Filename");
    s["Label22"] = lbl("Label22");
    return s;
  }
  const datafiles::Record& rec() const { return *datafiles::findRecord(QStringLiteral("lcr")); }
  QString save(const char* name) { return testkit::saveRecordFile(rec(), name); }
};

struct Case {
  const char* name;
  const char* units;
  bool lengthTol;
};

class LcrRoundTrip : public ReducerRecord, public testing::WithParamInterface<Case> {};

TEST_P(LcrRoundTrip, EveryFieldUnitAndToleranceModeComesBack) {
  open("eng");
  choose(GetParam().units);
  r1();
  if (GetParam().lengthTol) {
    choose("Optlentol");  // 12.5 % of the 20 mm walls: 2.5 mm
    type("TOLin", "12.5");
  }
  type("titl1", "Line 60-P-1001");
  type("titl2", "Reducer R-7 \"hot\"");
  const QString path = save("case.lcr");
  auto before = snap();
  before["titl2"] = "Reducer R-7 'hot'";  // a double quote is saved as an apostrophe
  const QByteArray file = testkit::readBytes(path);
  EXPECT_EQ(file.count("\r\n"), 8);
  EXPECT_TRUE(file.endsWith(GetParam().lengthTol ? "1,0,0,0,0,0,0,0,0,0\r\n" : "2,0,0,0,0,0,0,0,0,0\r\n"));
  click("Commclear");
  choose(QString::fromLatin1(GetParam().units) == "Optsi" ? "Opteng" : "Optsi");
  testkit::resetMessages();
  ASSERT_EQ(datafiles::loadRecord(rec(), path), QString());
  EXPECT_TRUE(texts().empty());
  auto after = snap();
  EXPECT_EQ(after, before);
  // The reloaded inputs give the same wall.
  click("Commexec");
  // 20 - (3 + 12.5) mm as a length; 20 x 0.875 - 3 mm as a percentage.
  EXPECT_EQ(out("Label16"), GetParam().lengthTol ? "4.500" : "14.500");
}

INSTANTIATE_TEST_SUITE_P(Cases, LcrRoundTrip,
                         testing::Values(Case{"si_percent", "Optsi", false}, Case{"si_length", "Optsi", true}),
                         [](const auto& i) { return std::string(i.param.name); });

// A data file in the shape earlier versions wrote, by hand: the SI reducer
// of 2438.4 to 1828.8 mm under 8 bar and 0.34 bar outside, its walls, its
// tolerance as typed and `mode` in value 26 (0 where it holds none).
QByteArray lcrFile(const char* tl, const char* ts, const char* tc, const char* tol, const char* mode) {
  return QByteArray("#FALSE#,#TRUE#\r\n"
                    "\"Project  / Description:\",\"Calculation Details:\"\r\n"
                    "\"2438.4\",\"") + tl + "\",\"1828.8\",\"" + ts + "\"\r\n"
         "\"3000\",\"3\",\"" + tol + "\",\"" + tc + "\",\"8\"\r\n"
         "\"0.34\",\"186165\",\"137.9\",\"124.1\",\"206.8\"\r\n"
         "\"179.3\",\"413.7\",\"1\",\"0.3\"\r\n"
         "\"88964\",\"5649\",\"0\"\r\n" + mode + ",0,0,0,0,0,0,0,0,0\r\n";
}

constexpr const char* kStricter =
    "the stricter tolerance mode, \"%1\": a tolerance of 1.5 taken as \"%1\" takes more off the walls of the "
    "reducer than as \"%2\"";
constexpr const char* kWindows =
    "the window's own tolerance mode, \"%1\", as neither mode takes more off every wall of the reducer";

struct Older {
  const char* name;
  const char* mode;        // value 26 as the file holds it
  const char* walls[3];    // TL, TS, TC, mm
  const char* tol;
  const char* windowMode;  // the option the window shows as the file is picked
  bool length;             // the mode read
  const char* how;         // kStricter, kWindows, or nullptr: no word
  const char* wall;        // the large end's analysis wall tL, mm, by hand
  const char* required;    // and the wall 4.3.3 requires of it, where asserted
  const char* verdict;
};

class LcrOlder : public ReducerRecord, public testing::WithParamInterface<Older> {};

// Read through the file manager into the window showing the other mode or the
// same, then Execute and print as a user does. tL = TL - tol - ca as a length,
// TL (1 - tol/100) - ca as a percentage (ca 3 mm). 4.3.3 eq (4.3.1) needs
// tL >= d/2 (exp(P/(Sh E)) - 1) = (2438.4 - 2 tL)/2 (exp(0.8/124.1) - 1):
// 7.836 mm for tL 7.500, 7.828 mm for tL 8.820.
TEST_P(LcrOlder, FileWithoutTheModeReadsTheStricterForItsWallsAndSaysSoWithPictures) {
  const Older& c = GetParam();
  open("si");
  choose(c.windowMode);
  const QString path = testkit::tempDir() + QStringLiteral("/older.lcr");
  testkit::writeBytes(path, lcrFile(c.walls[0], c.walls[1], c.walls[2], c.tol, c.mode));
  testkit::resetMessages();
  testkit::readThroughFileManager(kit::control<QWidget>(w, "Commread"), path);
  EXPECT_EQ(chosen("Optlentol"), c.length);
  EXPECT_EQ(chosen("Optpercent"), !c.length);
  EXPECT_EQ(lbl("Label22"), c.length ? "mm." : "%");
  EXPECT_EQ(text("TOLin"), QString::fromLatin1(c.tol));
  if (c.how) {
    ASSERT_EQ(texts().size(), 1u);
    const QString taken = c.length ? QStringLiteral("mm.") : QStringLiteral("%");
    const QString other = c.length ? QStringLiteral("%") : QStringLiteral("mm.");
    EXPECT_EQ(texts()[0].toStdString(),
              QStringLiteral("The file \"%1\" does not hold the tolerance mode (it was written by an earlier "
                             "version). It was read with %2. Check the tolerance mode before Execute.")
                  .arg(path, c.how == kWindows ? QString::fromLatin1(c.how).arg(taken)
                                               : QString::fromLatin1(c.how).arg(taken, other))
                  .toStdString());
    EXPECT_EQ(testkit::messages().front().icon, kit::MsgIcon::Exclamation);
    const auto box = kit::makeMsgBox(testkit::messages().front(), w);
    box->show();
    testkit::savePng(box.get(), QStringLiteral("%1%2").arg("lcr_without_mode_", c.name));
  } else {
    EXPECT_TRUE(texts().empty());
  }
  click("Commexec");
  EXPECT_EQ(out("Label16"), c.wall);
  if (!c.verdict) return;
  EXPECT_EQ(out("Label21"), c.required);
  EXPECT_EQ(out("finalstress"), c.verdict);
  const QString printed = print((std::string("lcr_older_") + c.name).c_str()).simplified();
  EXPECT_TRUE(printed.contains(QStringLiteral("Tolerance tol: 1.5 ") + (c.length ? "mm." : "%")))
      << printed.toStdString();
  EXPECT_TRUE(printed.contains(QString::fromLatin1(c.verdict))) << printed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LcrOlder,
    testing::Values(
        Older{"thin_walls_into_percent", "0", {"12", "12", "12"}, "1.5", "Optpercent", true, kStricter, "7.500",
              "7.836", reducer::kFailed},
        Older{"thin_walls_into_length", "0", {"12", "12", "12"}, "1.5", "Optlentol", true, kStricter, "7.500",
              "7.836", reducer::kFailed},
        Older{"no_tolerance_into_length", "0", {"12", "12", "12"}, "0", "Optlentol", true, kWindows, "9.000",
              nullptr, nullptr},
        Older{"no_tolerance_into_percent", "0", {"12", "12", "12"}, "0", "Optpercent", false, kWindows, "9.000",
              nullptr, nullptr},
        Older{"thick_walls", "0", {"120", "120", "120"}, "1.5", "Optlentol", false, kStricter, "115.200", nullptr,
              nullptr},
        Older{"walls_either_side_of_100", "0", {"120", "80", "120"}, "1.5", "Optlentol", true, kWindows, "115.500",
              nullptr, nullptr},
        Older{"length_code", "1", {"12", "12", "12"}, "1.5", "Optpercent", true, nullptr, "7.500", "7.836",
              reducer::kFailed},
        Older{"percent_code", "2", {"12", "12", "12"}, "1.5", "Optlentol", false, nullptr, "8.820", "7.828",
              reducer::kComplied}),
    [](const auto& i) { return std::string(i.param.name); });

// The mode is written as 1 or 2, and 0 stands for none: any other number was
// not written by the window, and reading it as either mode would load another
// reducer than the one saved.
TEST_F(ReducerRecord, UnknownToleranceModeIsRefusedAndChangesNothing) {
  open("si");
  r1();
  choose("Optlentol");
  const auto before = snap();
  for (const char* code : {"7", "-1", "2.5", "3"}) {
    SCOPED_TRACE(code);
    const QString path = testkit::tempDir() + QStringLiteral("/mode.lcr");
    testkit::writeBytes(path, lcrFile("12", "12", "12", "1.5", code));
    const QString refused = datafiles::loadRecord(rec(), path);
    EXPECT_TRUE(refused.contains(QStringLiteral("it holds %1 as the tolerance mode (line 8), which is written as 0, "
                                                "1 or 2 only; it is damaged")
                                     .arg(code)))
        << refused.toStdString();
    EXPECT_EQ(snap(), before);
  }
}

TEST_F(ReducerRecord, DamagedOrForeignFileChangesNothing) {
  open("si");
  r1();
  const QString good = save("good.lcr");
  const QByteArray b = testkit::readBytes(good);
  type("LDoin", "999");
  const auto before = snap();
  QByteArray cut = b.left(b.size() / 2);
  QByteArray wrongKind = b;
  wrongKind.replace("#TRUE#", "\"x\"");
  const std::pair<const char*, QByteArray> files[] = {
      {"cut.lcr", cut},
      {"kind.lcr", wrongKind},
      {"foreign.lcr", QByteArray("\"a\",\"b\"\r\n#TRUE#,#FALSE#\r\n1,2,3\r\n")},
      {"empty.lcr", QByteArray()}};
  for (const auto& [name, content] : files) {
    const QString path = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    testkit::writeBytes(path, content);
    EXPECT_NE(datafiles::loadRecord(rec(), path), QString()) << name;
    EXPECT_EQ(snap(), before) << name;
  }
}

}  // namespace
