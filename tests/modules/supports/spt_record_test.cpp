// The pipe support data file written and read back through the record frame:
// both kinds restore their 29 values; the stored support-point count selects
// its option; a cleared tick disables the tolerance boxes; the units are
// locked after a load; a damaged or foreign file is refused and changes
// nothing.
#include <QFile>
#include <QMap>

#include "app/printdata.h"
#include "datafiles/filemanager.h"
#include "kit/pageprinter.h"
#include "datafiles/record.h"
#include "drawnstate.h"
#include "printtitles.h"
#include "supports_fixture.h"

namespace {

const char* const kTexts[] = {"pipedo", "Pipewt", "pipeca", "pipemt", "pres", "allstr", "trundo",
                              "trunwt", "trunmt", "trunlen", "ffl",  "ffc",    "ffa",    "tr",
                              "lw",     "dima",   "dimb",   "dimc",  "thk1",  "thk2",   "vertfor"};
const char* const kOptions[] = {"Optsi", "Opteng", "Opttrun", "Optstack", "Option2",
                                "Option3", "Option4", "Option6", "Option8"};

struct Snapshot {
  QMap<QString, QString> texts;
  QMap<QString, bool> options;
  bool operator==(const Snapshot&) const = default;
};

class SptFile : public SupportWindow {
 protected:
  Snapshot snap() const {
    Snapshot s;
    for (const char* t : kTexts) s.texts[t] = text(t);
    for (const char* l : {"title1", "title2", "bracknum", "Label80", "Label13", "Label31"}) s.texts[l] = lbl(l);
    for (const char* o : kOptions) s.options[o] = chosen(o);
    s.options["Check1"] = kit::control<kit::CheckBox>(w, "Check1")->value() == 1;
    return s;
  }
  const datafiles::Record& record() const { return *datafiles::findRecord(QStringLiteral("spt")); }
  QString save(const QString& name) {
    const QString path = testkit::tempDir() + QLatin1Char('/') + name;
    EXPECT_TRUE(datafiles::saveRecord(record(), path).ok);
    return path;
  }
  void reopen(const char* units) {
    kit::Forms::unload(w);
    testkit::flushDeletes();
    open(units);
  }
};

TEST_F(SptFile, TrunnionRoundTripKeepsEveryValueAndLocksTheUnits) {
  open("eng");
  enter(trunnionEng());
  kit::control<QLabel>(w, "title1")->setText(QStringLiteral("Unit 7, rack 3"));
  press("Cmdcalc");  // supplies bracknum "4"
  const Snapshot before = snap();
  const QString path = save(QStringLiteral("trun.spt"));
  EXPECT_EQ(lbl("filename"), path);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  ASSERT_EQ(lines.size(), 4);  // three lines, each ending CR LF
  EXPECT_EQ(lines[0], QByteArray("#FALSE#,#TRUE#,1,#TRUE#,#FALSE#,\"Unit 7, rack 3\",\"Calculation Details:\"\r"));
  EXPECT_EQ(lines[2], QByteArray("0,0,0,0,0,0,0,0\r"));
  EXPECT_EQ(lines[1].count(','), 21);

  reopen("si");  // the file decides the units
  ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
  const Snapshot after = snap();
  EXPECT_EQ(after.texts, before.texts);
  EXPECT_EQ(after.options, before.options);
  EXPECT_FALSE(chosen("Option4"));  // a trunnion file selects no point option
  EXPECT_FALSE(enabled("Optsi"));
  EXPECT_FALSE(enabled("Opteng"));
  EXPECT_EQ(lbl("filename"), path);
  EXPECT_FALSE(printable());
  press("Cmdclear");
  EXPECT_TRUE(enabled("Optsi"));
}

TEST_F(SptFile, StackFileSelectsItsPointOption) {
  for (const char* n : {"Option6", "Option4"}) {
    open("si");
    choose("Optstack");
    enter(riserSi());
    choose(n);
    const Snapshot before = snap();
    const QString path = save(QStringLiteral("stack.spt"));
    reopen("eng");
    ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
    EXPECT_EQ(snap(), before) << n;
    EXPECT_TRUE(chosen(n));
    press("Cmdcalc");
    EXPECT_TRUE(shown("Frame6"));
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

TEST_F(SptFile, StackSavedWithoutPointsStoresFourAndClearedTickDisablesTolerances) {
  open("si");
  choose("Optstack");
  enter(riserSi());
  choose("Check1");  // untick: both tolerance boxes empty and disabled
  ASSERT_EQ(lbl("bracknum"), "");
  testkit::answerNext(kit::MsgAnswer::Ok);
  press("Cmdsave");  // supplies "4" before the file manager opens
  kit::Forms::unload(QStringLiteral("Filemanager"));
  EXPECT_EQ(lbl("bracknum"), "4");
  const QString path = save(QStringLiteral("four.spt"));
  reopen("si");
  ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
  EXPECT_TRUE(chosen("Option4"));
  EXPECT_FALSE(enabled("pipemt"));
  EXPECT_FALSE(enabled("trunmt"));
}

TEST_F(SptFile, DamagedOrForeignFilesAreRefusedAndChangeNothing) {
  open("si");
  enter(trunnionSi());
  const QString good = save(QStringLiteral("good.spt"));
  QFile g(good);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  const QByteArray bytes = g.readAll();
  g.close();
  choose("Optstack");
  enter(riserSi());
  choose("Option3");
  const Snapshot before = snap();
  const QByteArray lines[] = {bytes.left(bytes.indexOf('\n') + 1), bytes.mid(bytes.indexOf('\n') + 1)};
  const std::pair<const char*, QByteArray> bad[] = {
      {"truncated", bytes.left(bytes.size() / 2)},
      {"letters in a number", QByteArray(bytes).replace("\"273.05\"", "\"abc\"")},
      {"foreign", QByteArray("\"Project\",\"x\"\r\n1,2,3\r\n")},
      {"first line only", lines[0]},
      {"empty", QByteArray()},
  };
  for (const auto& [name, content] : bad) {
    const QString path = testkit::tempDir() + QStringLiteral("/bad.spt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();
    EXPECT_NE(datafiles::loadRecord(record(), path), QString()) << name;
    EXPECT_EQ(snap(), before) << name;
    EXPECT_TRUE(enabled("Optsi")) << name;
  }
}

// Open asks the file manager for an spt file; closing it without a pick
// keeps every input (the window is cleared only for a file that checks out).
TEST_F(SptFile, OpenThenCancelLosesNothing) {
  open("eng");
  choose("Optstack");
  enter(riserEng());
  choose("Option3");
  press("Cmdcalc");
  ASSERT_TRUE(shown("Frame6"));
  const Snapshot before = snap();
  press("Cmdread");
  Filemanager* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "spt");
  EXPECT_EQ(fm->mode(), "read");
  EXPECT_FALSE(shown("Frame6"));  // the point handler the Open button runs clears the results
  fm->close();
  EXPECT_EQ(snap(), before);
  press("Cmdsave");
  fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->mode(), "write");
  fm->close();
}

// After a file read the unit options wait for Clear: drawn greyed and heard
// unavailable, a click on either changes nothing; Clear gives them back as
// they were.
TEST_F(SptFile, AReadGreysTheUnitOptionsUntilClear) {
  open("eng");
  enter(trunnionEng());
  press("Cmdcalc");
  const QString path = save(QStringLiteral("units.spt"));
  auto* si = kit::control<kit::OptionButton>(w, "Optsi");
  auto* eng = kit::control<kit::OptionButton>(w, "Opteng");
  const int siInk = testkit::darkestInk(si), engInk = testkit::darkestInk(eng);
  press("Cmdclear");
  testkit::readThroughFileManager(kit::control<QWidget>(w, "Cmdread"), path);
  ASSERT_EQ(lbl("filename"), path);
  testkit::expectDrawnAndHeard(si, false, siInk);
  testkit::expectDrawnAndHeard(eng, false, engInk);
  choose("Optsi");
  EXPECT_TRUE(chosen("Opteng"));
  EXPECT_EQ(text("pipedo"), QString::fromLatin1(trunnionEng().front().second));
  press("Cmdclear");
  testkit::expectDrawnAndHeard(si, true, siInk);
  testkit::expectDrawnAndHeard(eng, true, engInk);
}

// Clear starts a new design: the last file's name goes from the window, and
// the report of the design typed next prints none.
TEST_F(SptFile, ClearForgetsTheFileAndTheNextReportNamesNone) {
  open("si");
  enter(trunnionSi());
  press("Cmdcalc");
  const QString path = save(QStringLiteral("old_design.spt"));
  ASSERT_EQ(lbl("filename"), path);
  press("Cmdclear");
  EXPECT_EQ(lbl("filename"), "File name");
  enter(trunnionSi());
  press("Cmdcalc");
  ASSERT_TRUE(printable());
  press("Command3");
  auto* d = kit::Forms::find<Printdata>();
  ASSERT_NE(d, nullptr);
  QTest::mouseClick(kit::control<QPushButton>(d, "Command1"), Qt::LeftButton);
  const QString text = testkit::pdfText(kit::printer().lastOutput(), true);
  EXPECT_TRUE(text.contains(QStringLiteral("End of Calculation")));
  EXPECT_FALSE(text.contains(QStringLiteral("old_design"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("File N"), Qt::CaseInsensitive)) << text.toStdString();
}

}  // namespace
