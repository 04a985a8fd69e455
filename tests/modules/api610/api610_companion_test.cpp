// The user-allowables window answers only for the case Execute opened it
// for, and a units switch never relabels a load: every figure checked
// against the program's own direct run of the same inputs.
#include <QFile>
#include <functional>

#include "api610_window_fixture.h"
#include "datafiles/record.h"
#include "fillwalk.h"
#include "kit/ui/unitswitch.h"
#include "printtitles.h"

namespace {

// The suction allowables the engineer agreed with the vendor: FX, FY, FZ, FR,
// MX, MY, MZ, MR.
const char* const kAgreed[8] = {"5000", "6000", "4000", "9000", "8000", "6000", "7000", "12000"};

class NozzleCompanion : public PumpWindow {
 protected:
  // Side suction and side discharge in local axes: suction FZ -3000 lbf on a
  // nozzle of the size given, a 6 in. discharge.
  void sideCase(const char* sucnb) {
    choose("Option11");
    choose("Option2");
    type("sucnb", sucnb);
    type("disnb", "6");
    type("fzsuc", "-3000");
    type("fxdis", "100");
    type("vecsucx", "-10");
  }
  apioutrange* allowables() const { return kit::Forms::find<apioutrange>(); }
  bool allowablesOpen() const { return allowables() && allowables()->isVisible(); }
  void typeAgreed() {
    for (int i = 0; i < 8; ++i) testkit::type(allowables()->fields[i], QString::fromLatin1(kAgreed[i]));
  }
  // F1, its status and the two verdict lines on the results window.
  QStringList verdict() const {
    EXPECT_TRUE(outWin() && outWin()->isVisible());
    if (!outWin()) return {};
    return {out("Label33"), out("Label35"), out("Label26"), out("Label27")};
  }
  // The same inputs executed straight away in a fresh window.
  QStringList directRun(const char* sucnb) {
    open("eng");
    sideCase(sucnb);
    click("Cmdcalc");
    EXPECT_FALSE(allowables()) << "Execute asked for allowables";
    const QStringList v = verdict();
    TearDown();
    return v;
  }
  void openAllowables() {
    open("eng");
    sideCase("20");
    click("Cmdcalc");
    ASSERT_TRUE(allowablesOpen());
    typeAgreed();
  }
};

// Suction NB 20 (not in Table 5) opens the window; 8 in. typed meanwhile
// closes it: the next Execute takes Table 5 and fails the load, as the
// direct run of NB 8 does.
TEST_F(NozzleCompanion, ASizeTypedIntoTable5MeanwhileTakesTable5) {
  const QStringList direct = directRun("8");
  ASSERT_EQ(direct.size(), 4);
  ASSERT_TRUE(direct[3].contains("LOADS ARE NOT ACCEPTABLE.")) << direct.join('|').toStdString();
  openAllowables();
  type("sucnb", "8");
  EXPECT_FALSE(allowablesOpen());
  EXPECT_FALSE(w->Command1->isEnabled());
  // What was typed comes back, to be checked again, if a size needs it.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(w->transfer[i]->text(), kAgreed[i]) << i;
  click("Cmdcalc");
  EXPECT_FALSE(allowablesOpen());
  EXPECT_EQ(out("Label11"), "Table 5 Allowable x");
  EXPECT_EQ(verdict(), direct);
}

// Execute pressed again with nothing changed while the window waits: it
// opens again holding what was typed, and OK takes it.
TEST_F(NozzleCompanion, ExecuteAgainKeepsTheAllowablesTyped) {
  openAllowables();
  click("Cmdcalc");
  ASSERT_TRUE(allowablesOpen());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(allowables()->fields[i]->text(), kAgreed[i]) << i;
  testkit::click(allowables()->Command1);
  EXPECT_TRUE(testkit::messages().empty()) << testkit::messages().front().text.toStdString();
  EXPECT_TRUE(outWin() && outWin()->isVisible());
}

// Every input the evaluation reads, changed while the window waits, closes
// it: OK cannot join the allowables to another case. The next Execute asks
// again for what the window then holds, the typed allowables kept (a units
// switch converts them with the loads).
TEST_F(NozzleCompanion, EveryCallerChangeClosesTheWindow) {
  struct Change {
    const char* name;
    std::function<void()> make;
    bool asksAgain;  // Execute opens the window again, with the allowables typed before the change
  };
  const Change changes[] = {
      {"suction size out of the table", [this] { type("sucnb", "22"); }, true},
      {"discharge size out of the table", [this] { type("disnb", "30"); }, true},
      {"a load", [this] { type("fzsuc", "-2500"); }, true},
      {"a vector", [this] { type("vecsucx", "-20"); }, true},
      {"the factor Fn", [this] { type("apifac", "2.5"); }, true},
      {"the arrangement", [this] { choose("Option1"); }, true},
      {"the arrangement to pipe-supported", [this] { choose("Option5"); }, true},
      {"the axis system", [this] { choose("Option10"); }, false},
      {"the units", [this] { choose("Optsi"); }, false},
      {"Clear", [this] { click("Cmdclear"); }, false},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    openAllowables();
    c.make();
    EXPECT_FALSE(allowablesOpen());
    EXPECT_FALSE(outWin() && outWin()->isVisible());
    EXPECT_FALSE(w->Command1->isEnabled());
    if (c.asksAgain) {
      click("Cmdcalc");
      ASSERT_TRUE(allowablesOpen());
      for (int i = 0; i < 8; ++i) EXPECT_EQ(allowables()->fields[i]->text(), kAgreed[i]) << i;
      // A discharge size out of the table now asks for its allowables too,
      // a pump the pipe carries for its equivalent pipe.
      EXPECT_EQ(allowables()->Frdis->isVisibleTo(allowables()), QString::fromLatin1(c.name).startsWith("discharge"));
      EXPECT_EQ(allowables()->Frame1->isVisibleTo(allowables()), QString::fromLatin1(c.name).endsWith("pipe-supported"));
    }
    TearDown();
  }
  // The units switch converts the allowables typed, kept while their window
  // is closed, by their declaration, as their boxes: forces x 4.448 N per
  // lbf, moments x 1.356 N.m per lb.ft (5000 lbf is 22240 N, 8000 lb.ft
  // 10848 N.m); the discharge's, never typed, stay 0; back in English they
  // are as typed.
  openAllowables();
  choose("Optsi");
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(kit::keptRange(w->transfer[i]).has_value()) << i;
    EXPECT_TRUE(testkit::showsValue(w->transfer[i]->text(),
                                    QString::fromLatin1(kAgreed[i]).toDouble() * (i < 4 ? 4.448 : 1.356)))
        << i << " " << w->transfer[i]->text().toStdString();
  }
  for (int i = 8; i < 16; ++i) EXPECT_EQ(w->transfer[i]->text(), "0") << i;
  choose("Opteng");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(w->transfer[i]->text(), kAgreed[i]) << i;
}

// A run the user allowables decide: the file saved after it holds them with
// the flags, and the file read back and executed gives the same verdict.
TEST_F(NozzleCompanion, TheSavedFileReproducesAUserAllowablesRun) {
  openAllowables();
  testkit::click(allowables()->Command1);
  const QStringList shown = verdict();
  ASSERT_EQ(shown.size(), 4);
  EXPECT_EQ(out("Label11"), "User Defined Allw. x");
  const QString path = testkit::saveRecordFile(*datafiles::findRecord(QStringLiteral("eqp")), "user.eqp");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray held = f.readAll();
  QByteArray agreed = "\"" + QByteArray(kAgreed[0]) + "\"";
  for (int i = 1; i < 8; ++i) agreed += ",\"" + QByteArray(kAgreed[i]) + "\"";
  EXPECT_TRUE(held.contains(agreed)) << held.toStdString();
  EXPECT_TRUE(held.contains("\"yes\",\"ok\"")) << held.toStdString();
  click("Cmdclear");
  testkit::readThroughFileManager(w->Cmdread, path);
  click("Cmdcalc");
  ASSERT_TRUE(allowablesOpen());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(allowables()->fields[i]->text(), kAgreed[i]) << i;
  testkit::click(allowables()->Command1);
  EXPECT_EQ(verdict(), shown);
}

// A design typed in English that fails (discharge MY -1900 lb.ft against
// 2 x 870); "Metric (SI)" clicked converts every load and vector instead of
// standing them under N and Nm, and the converted design fails too.
TEST_F(NozzleCompanion, AUnitsSwitchConvertsTheLoadsNeverRelabelsThem) {
  open("eng");
  choose("Option11");
  choose("Option1");
  type("sucnb", "6");
  type("disnb", "6");
  type("vecsucx", "-10");
  type("fxsuc", "100");
  type("mydis", "-1900");
  click("Cmdcalc");
  ASSERT_TRUE(verdict().join('|').contains("LOADS ARE NOT ACCEPTABLE.")) << verdict().join('|').toStdString();
  const QString path = testkit::saveRecordFile(*datafiles::findRecord(QStringLiteral("eqp")), "english.eqp");
  choose("Optsi");
  EXPECT_FALSE(outWin()->isVisible());
  // -1900 lb.ft x 1.356 = -2576.4 Nm against 2 x 870 x 1.356 = 2359.4 Nm;
  // 100 lbf x 4.448 = 444.8 N; -10 in. x 25.4 = -254 mm.
  EXPECT_EQ(kit::control<QLineEdit>(w, "vecsucx")->text(), "-254");
  EXPECT_EQ(kit::control<QLineEdit>(w, "fxsuc")->text(), "444.8");
  EXPECT_EQ(kit::control<QLineEdit>(w, "mydis")->text(), "-2576.4");
  // Sizes are in inches and Fn a ratio in both systems.
  EXPECT_EQ(w->sucnb->text(), "6");
  EXPECT_EQ(w->apifac->text(), "2.00");
  click("Cmdcalc");
  EXPECT_TRUE(verdict().join('|').contains("LOADS ARE NOT ACCEPTABLE.")) << verdict().join('|').toStdString();
  // A file written in English reads back in English with its numbers.
  click("Cmdclear");
  choose("Optsi");
  ASSERT_EQ(datafiles::loadRecord(*datafiles::findRecord(QStringLiteral("eqp")), path), QString());
  EXPECT_TRUE(w->Opteng->isChecked());
  EXPECT_EQ(kit::control<QLineEdit>(w, "mydis")->text(), "-1900");
  EXPECT_EQ(kit::control<QLineEdit>(w, "fxsuc")->text(), "100");
  EXPECT_EQ(kit::control<QLineEdit>(w, "vecsucx")->text(), "-10");
  click("Cmdcalc");
  EXPECT_TRUE(verdict().join('|').contains("LOADS ARE NOT ACCEPTABLE."));
}

}  // namespace

namespace {

// "Show Check" shows the run's resultants: any edit or a units switch closes
// it with the results window, and the next Execute writes it afresh.
TEST_F(NozzleCompanion, ShowCheckClosesOnAnEditOrAUnitsSwitch) {
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a load", [this] { type("fzsuc", "-2500"); }},
      {"a size", [this] { type("disnb", "4"); }},
      {"a vector", [this] { type("vecsucx", "-20"); }},
      {"the arrangement", [this] { choose("Option1"); }},
      {"the axis system", [this] { choose("Option10"); }},
      {"the units", [this] { choose("Optsi"); }},
      {"Clear", [this] { click("Cmdclear"); }},
  };
  const auto showing = [] {
    const check* d = kit::Forms::find<check>();
    return d && d->isVisible();
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    open("eng");
    sideCase("8");
    click("Cmdcalc");
    ASSERT_TRUE(outWin() && outWin()->isVisible());
    testkit::click(outWin()->commCheck);
    ASSERT_TRUE(showing());
    ASSERT_EQ(kit::Forms::find<check>()->caption(1), "sucresforce");
    const QString resultant = kit::Forms::find<check>()->caption(21);
    c.make();
    EXPECT_FALSE(showing());
    EXPECT_FALSE(kit::Forms::find<check>() && kit::Forms::find<check>()->caption(21) == resultant);
    TearDown();
  }
}

}  // namespace
