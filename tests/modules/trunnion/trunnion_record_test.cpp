// The trunnion data file (.ytr): the buttons hand the window to the file
// manager (Open clears first), a save and read restore every control in every
// option combination, calculated moments reload at "0", and a damaged or
// foreign file changes nothing.
#include <QFile>

#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "trunnion_window_fixture.h"

namespace {

using namespace trunniontest;

// Checks the "ytr" record by driving the window through the fixture and calling saveRecord and
// loadRecord directly, without the file manager's help. The tests take a flat snapshot of the
// window with state(), put a file in between, and compare a second snapshot with the first.
// loadRecord reports by its return value: an empty string means the file was taken, anything else
// is the refusal. Loads act on the open window, so a test must open one and choose its options
// first.
const datafiles::Record& ytr() {
  const datafiles::Record* r = datafiles::findRecord("ytr");
  EXPECT_NE(r, nullptr);
  return *r;
}

class TrunnionFile : public TrunnionWindow {
 protected:
  QStringList state() const {
    // An unchecked option adds an empty string instead of nothing, so each control keeps its
    // position and two snapshots compare entry by entry. Label21 holds the length unit, so a load
    // that restores the numbers but leaves the wrong unit captions also shows as a difference.
    QStringList s{w->titleline1->text(), w->titleline2->text(), w->filename->text()};
    for (kit::OptionButton* o : {w->Optsi, w->Opteng, w->Optpipe, w->Optell, w->Optfullpen, w->Optfillet, w->Optcalc,
                                 w->Optdefine, w->Optnor, w->Optupset, w->Optemerg, w->Optfault})
      s << (o->isChecked() ? o->objectName() : QString());
    for (QLineEdit* f : w->numericFields()) s << f->text();
    s << kit::control<QLabel>(w, "Label21")->text();
    return s;
  }
};

TEST_F(TrunnionFile, OpenClearsFirstSaveKeepsTheInputs) {
  open("si");
  click(w->Optell);
  typeAll(kCase2);
  click(w->Commsave);
  auto* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "ytr");
  EXPECT_EQ(fm->mode(), "write");
  // Closed here so that the find after Open cannot return the window that Save left behind.
  kit::Forms::unload(fm);
  EXPECT_EQ(w->pdoin->text(), "219.1");
  click(w->Commopen);
  fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->mode(), "read");
  kit::Forms::unload(fm);
  EXPECT_EQ(w->pdoin->text(), "0");
}

struct Trip {
  const char* name;
  const char* units;
  bool elbow, fullpen, define;
  // A pointer to member, because the table is built before any window exists and every trip opens
  // a new one; it is resolved at the click.
  kit::OptionButton* ArtY5000::*level;
};

TEST_F(TrunnionFile, EveryOptionCombinationRoundTrips) {
  const Trip trips[] = {
      {"si pipe fillet calc normal", "si", false, false, false, &ArtY5000::Optnor},
      {"si elbow fullpen define upset", "si", true, true, true, &ArtY5000::Optupset},
      {"eng pipe fullpen define emergency", "eng", false, true, true, &ArtY5000::Optemerg},
      {"eng elbow fillet calc faulted", "eng", true, false, false, &ArtY5000::Optfault},
  };
  for (const Trip& t : trips) {
    SCOPED_TRACE(t.name);
    open(t.units);
    click(t.elbow ? w->Optell : w->Optpipe);
    click(t.fullpen ? w->Optfullpen : w->Optfillet);
    click(t.define ? w->Optdefine : w->Optcalc);
    click(w->*t.level);
    for (const auto& [name, text] : kCase1)
      if (field(name)->isVisible()) type(field(name), QString::fromLatin1(text));
    // kCase1 has no text for these three, so they would otherwise stay at "0" and a load that
    // skipped them would go unnoticed.
    for (QLineEdit* f : {w->Tlenin, w->Bradin, w->fwsin})
      if (f->isVisible()) type(f, "600");
    type(w->titleline1, "Rack 3, T-12");
    const QString path = testkit::tempDir() + "/t.ytr";
    ASSERT_TRUE(datafiles::saveRecord(ytr(), path).ok);
    const QStringList saved = state();
    const QByteArray bytes = testkit::readBytes(path);
    EXPECT_EQ(bytes.count("\r\n"), 10);
    kit::Forms::unload(w);
    testkit::flushDeletes();

    // Read into a window in the other units and other options.
    open(QString::fromLatin1(t.units) == "si" ? "eng" : "si");
    click(t.elbow ? w->Optpipe : w->Optell);
    click(w->Optdefine);
    // A stale moment for the load to overcome: a define trip must bring back 1700 from the file, a
    // calculated one must end at "0".
    type(field("mnmin"), "55");
    ASSERT_EQ(datafiles::loadRecord(ytr(), path), QString());
    EXPECT_EQ(state(), saved);
    EXPECT_FALSE(w->Commprint->isEnabled());
    EXPECT_EQ(w->Framemoms->isVisible(), t.define);
    EXPECT_EQ(w->Bradin->isVisible(), t.elbow);
    if (!t.define) EXPECT_EQ(field("mnmin")->text(), "0");
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

TEST_F(TrunnionFile, FileLayoutAndCalculatedMomentsReloadAtZero) {
  open("si");
  click(w->Optdefine);
  typeAll(kCase1);
  const QString path = testkit::tempDir() + "/c1.ytr";
  ASSERT_TRUE(datafiles::saveRecord(ytr(), path).ok);
  const QList<QByteArray> lines = testkit::readBytes(path).split('\n');
  EXPECT_EQ(lines[0], "\"Project:\",\"Calculation Details:\"\r");
  EXPECT_EQ(lines[1], "#TRUE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#\r");
  EXPECT_EQ(lines[2], "#FALSE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#\r");
  // The 27 characters stop inside the third Q1 load: 1500, 2000 and 1500 are q1sin, q1oin and
  // q1ein, so one load's values over the load cases stand side by side.
  EXPECT_EQ(lines[5].left(27), "\"1.0\",\"0\",\"1500\",\"2000\",\"15");
  EXPECT_EQ(lines[9], "#FALSE#,#FALSE#,#TRUE#,\"0\",\"0\",0,0,0,0,0\r");
  // The same file with Calc'd chosen: the moments come back at "0".
  QByteArray calc = testkit::readBytes(path);
  // Moves the truth from the third flag to the second, which selects Optcalc, and sets Tlenin to
  // 600. The file still holds 1700 for mnmin, so the "0" expected below comes from the load, not
  // from the bytes.
  calc.replace("#FALSE#,#FALSE#,#TRUE#,\"0\",\"0\"", "#FALSE#,#TRUE#,#FALSE#,\"600\",\"0\"");
  testkit::writeBytes(path, calc);
  ASSERT_EQ(datafiles::loadRecord(ytr(), path), QString());
  EXPECT_TRUE(w->Optcalc->isChecked());
  EXPECT_EQ(field("mnmin")->text(), "0");
  EXPECT_EQ(field("q1min")->text(), "4000");
  EXPECT_EQ(w->Tlenin->text(), "600");
}

TEST_F(TrunnionFile, DamagedOrForeignFileIsRefusedAndChangesNothing) {
  runCase1();
  const QString good = testkit::tempDir() + "/good.ytr";
  ASSERT_TRUE(datafiles::saveRecord(ytr(), good).ok);
  const QByteArray bytes = testkit::readBytes(good);
  QByteArray shortFile = bytes.left(bytes.size() / 2);
  QByteArray notTruth = bytes;
  notTruth.replace("#TRUE#", "yes");
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {{"short", shortFile}, {"option not a truth", notTruth}, {"foreign", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"},
               {"empty", ""}};
  // Typed after the save, so the window now differs from the file. The cut file still begins with
  // the old title line, and a load that applied lines before finding the damage would put
  // "Calculation Details:" back.
  type(w->titleline2, "kept");
  const QStringList before = state();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = testkit::tempDir() + "/bad.ytr";
    testkit::writeBytes(path, c.bytes);
    EXPECT_FALSE(datafiles::loadRecord(ytr(), path).isEmpty());
    EXPECT_EQ(state(), before);
  }
}

}  // namespace
