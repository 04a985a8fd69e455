// The exp data file written and read back through the window: every field and
// option returns in each unit system, the layout is two lines with the second
// left open, user factors are never saved, a heavy-wall file comes back with
// no stiffener, and a damaged or foreign file changes nothing.
#include "external_window_fixture.h"

#include <QFile>
#include <QMap>

#include "datafiles/record.h"

namespace {

// Every name must be a QLineEdit of the window, since snap() looks each one up by that type. A box
// left out of this list could be lost between save and load without a snapshot comparison
// noticing.
const QStringList kFields = {"Text1", "Text2", "Text3", "Text5", "Text6", "Text9", "Text10", "Text13",
                             "ca", "tol", "extpresin", "lx2in", "lx3in", "lx4in", "ly2in", "ly3in",
                             "ly4in", "usera", "useri", "usery", "userx", "Text11", "Text12", "Text7", "Text8"};
const QStringList kOptions = {"Opteng", "Optcus", "Optsi", "Option1", "Option2", "Option3", "Optstdab",
                              "Optuserab", "Optincludewall", "Optexcludewall", "Optnostiff", "Optstandard",
                              "Optcustom"};

struct Snapshot {
  QMap<QString, QString> texts;
  QMap<QString, bool> options;
  // Both maps are compared key by key, so one changed box or option is enough to make two
  // snapshots unequal.
  bool operator==(const Snapshot&) const = default;
};

class ExternalRecord : public ExternalWindow {
 protected:
  Snapshot snap() const {
    Snapshot s;
    for (const QString& f : kFields) s.texts[f] = kit::control<QLineEdit>(w, f)->text();
    for (const QString& o : kOptions) s.options[o] = kit::control<kit::OptionButton>(w, o)->isChecked();
    // The file path label and the visibility of Frame1 are stored as plain texts, so the same map
    // comparison covers them.
    s.texts["Label79"] = lbl("Label79");
    s.texts["Frame1"] = shown("Frame1") ? "shown" : "hidden";
    return s;
  }
  const datafiles::Record& rec() const {
    const datafiles::Record* r = datafiles::findRecord(QStringLiteral("exp"));
    EXPECT_NE(r, nullptr);
    return *r;
  }
  // Writes the open window's data through saveRecord directly, so open() has to come first. EXPECT
  // is used because gtest's ASSERT macros need a function that returns void.
  QString save(const char* name) {
    const QString path = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    const datafiles::SaveResult r = datafiles::saveRecord(rec(), path);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    return path;
  }
};

struct Case {
  const char* name;
  const char* units;    // unit option chosen before the inputs
  const char* stiff;    // stiffener option
  const char* chart;
  bool userFactors;
  bool excludeWall;
};

class ExpRoundTrip : public ExternalRecord, public testing::WithParamInterface<Case> {};

TEST_P(ExpRoundTrip, EveryFieldAndOptionComesBack) {
  const Case& c = GetParam();
  open("eng");
  // Units are chosen before any number is typed, because a later switch would convert what is
  // already there: 508 mm would turn into 20 in.
  choose(c.units);
  choose(c.chart);
  if (c.userFactors) choose("Optuserab");
  choose(c.stiff);
  if (c.excludeWall) {
    click("Command15");
    choose("Optexcludewall");
    click("Command16");
  }
  // The same figures serve every unit system: nothing is calculated in this test, only their
  // return from the file counts.
  typeAll({{"Text1", "610"}, {"Text3", "9.5"}, {"ca", "1.5"}, {"tol", "0.8"}, {"Text2", "3000"},
           {"Text6", "27.9"}, {"Text5", "150"}, {"Text7", "120"}, {"Text8", "240"}});
  type("Text11", "Vacuum column C-101");
  type("Text12", "Case \"2\" bottom shell");
  if (c.userFactors) type("Text13", "SA-516 70");
  // The names are compared as Qt strings, since == on two const char* would compare addresses.
  if (QString::fromLatin1(c.stiff) != QLatin1String("Optnostiff")) type("extpresin", "1.01");
  if (QString::fromLatin1(c.stiff) == QLatin1String("Optstandard"))
    typeAll({{"useri", "4.5e6"}, {"usera", "2500"}, {"usery", "60"}, {"userx", "12"}});
  if (QString::fromLatin1(c.stiff) == QLatin1String("Optcustom"))
    typeAll({{"lx2in", "12"}, {"ly2in", "100"}, {"lx3in", "80"}, {"ly3in", "12"}, {"lx4in", "0"}, {"ly4in", ""}});
  // The user-factor row leaves both factor boxes alone: user factors are not meant to survive a
  // save, so typed ones would make the two snapshots differ.
  if (!c.userFactors) typeAll({{"Text9", "0.001"}, {"Text10", "9000"}});
  const QString path = save("case.exp");
  // The snapshot is turned into what a load should give. Texts stand between double quotes in the
  // file, so a double quote inside one cannot be kept as typed.
  Snapshot before = snap();
  before.texts["Label79"] = path;
  before.texts["Text12"] = "Case '2' bottom shell";  // a double quote is saved as an apostrophe
  ASSERT_EQ(lbl("Label79"), path);

  // A different case in the window, then the file read over it.
  click("Command19");
  choose("Optnostiff");
  choose("Option3");
  choose("Optstdab");
  // The file holds 610 here, so a load that skipped this box would leave the 1 and fail the
  // comparison.
  type("Text1", "1");
  ASSERT_EQ(datafiles::loadRecord(rec(), path), QString());
  EXPECT_EQ(snap(), before);
  // The units stay as the file has them until Clear.
  for (const char* u : {"Opteng", "Optsi", "Optcus"}) EXPECT_FALSE(enabled(u)) << u;
  click("Command19");
  for (const char* u : {"Opteng", "Optsi", "Optcus"}) EXPECT_TRUE(enabled(u)) << u;
}

// Each unit system, chart option and stiffener option occurs in at least one row. The lambda uses
// Case::name as the test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(External, ExpRoundTrip,
                         testing::Values(Case{"EnglishPlain", "Opteng", "Optnostiff", "Option1", false, false},
                                         Case{"SiStandardHa1", "Optsi", "Optstandard", "Option2", false, true},
                                         Case{"CustomUserHa2", "Optcus", "Optcustom", "Option3", false, false},
                                         Case{"SiUserFactorsStandard", "Optsi", "Optstandard", "Option1", true,
                                              false}),
                         [](const testing::TestParamInfo<Case>& i) { return i.param.name; });

TEST_F(ExternalRecord, FileLayoutTwoLinesSecondLeftOpenAndNoUserFactors) {
  open("eng");
  userFactorsRun();
  // Save empties the factors first: they belong to one chart reading.
  click("Command20");
  EXPECT_EQ(text("Text9"), "");
  EXPECT_EQ(text("Text10"), "");
  // The save button leaves this form loaded; it is unloaded before the file is written directly.
  kit::Forms::unload(QStringLiteral("Filemanager"));
  const QString path = save("layout.exp");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  const QList<QByteArray> lines = bytes.split('\n');
  // One line break gives two pieces. A break after the second line would add a third, empty piece,
  // so the count proves that the line is left open.
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].endsWith("\r"));
  EXPECT_EQ(lines[1], "#FALSE#,#TRUE#,#FALSE#,#FALSE#,0,0,0,0,0,");
  // The values follow the order of the first eight names in kFields: Do 24, L 1500, t 0.25, 500
  // deg F, E 27.0, the two factors, then their name. The B of 10000 typed in the run must not
  // appear.
  EXPECT_TRUE(lines[0].startsWith("\"24\",\"1500\",\"0.25\",\"500\",\"27.0\",\"\",\"\",\"SA-106 B\","));
}

TEST_F(ExternalRecord, HeavyWallFileComesBackWithNoStiffener) {
  open("eng");
  heavyWallWithRing();
  click("Command1");
  ASSERT_TRUE(shown("Frame1"));
  typeAll({{"Text7", "20000"}, {"Text8", "30000"}});
  const QString path = save("heavy.exp");
  click("Command19");
  // A stiffener is chosen on purpose before the load, so Optnostiff below can only be the work of
  // the load.
  choose("Optcustom");
  ASSERT_EQ(datafiles::loadRecord(rec(), path), QString());
  EXPECT_TRUE(shown("Frame1"));
  EXPECT_TRUE(chosen("Optnostiff"));
  EXPECT_FALSE(enabled("Frame4"));
  EXPECT_FALSE(shown("standardframe"));
  EXPECT_EQ(text("Text7"), "20000");
  EXPECT_EQ(text("Text8"), "30000");
  // Calculating again shows that the loaded values, the two stresses included, are enough for a
  // full heavy-wall run.
  click("Command1");
  EXPECT_EQ(lbl("Label106"), "9055.744");
}

TEST_F(ExternalRecord, DamagedOrForeignFileIsRefusedAndChangesNothing) {
  open("eng");
  plainPipe();
  const QString good = save("good.exp");
  QFile g(good);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  const QByteArray bytes = g.readAll();
  g.close();
  // The good file holds Do 24 and the window now shows 30, so a damaged file that was applied even
  // in part would change the snapshot.
  type("Text1", "30");
  type("Text11", "kept");
  const Snapshot before = snap();
  // The QFile closes when the lambda returns, so the bytes are on disk before loadRecord opens the
  // path.
  const auto write = [](const QString& path, const QByteArray& b) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  };
  const QString dir = testkit::tempDir();
  // Four kinds of damage: half the bytes, no bytes, options of the wrong type, and readable values
  // in a foreign layout. The copy of bytes is needed because replace() edits in place.
  const std::pair<const char*, QByteArray> bad[] = {
      {"cut.exp", bytes.left(bytes.size() / 2)},
      {"empty.exp", QByteArray()},
      {"option_as_text.exp", QByteArray(bytes).replace("#TRUE#", "\"x\"")},
      {"foreign.exp", QByteArray("\"a\",\"b\"\r\n#TRUE#,#FALSE#\r\n1,2,3\r\n")},
  };
  for (const auto& [name, b] : bad) {
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name);
    write(path, b);
    EXPECT_NE(datafiles::loadRecord(rec(), path), QString()) << name;
    EXPECT_EQ(snap(), before) << name;
    // A successful load locks the unit options, so finding them enabled shows that the refusal did
    // not leave that lock behind.
    EXPECT_TRUE(enabled("Opteng")) << name;
  }
}

}  // namespace
