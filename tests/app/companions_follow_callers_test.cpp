// Every companion window against every change of its caller that must close
// it, refresh it or void what it would hand back: each row opens the caller
// and its companion through the real windows, makes the change the way a
// user does and states what the companion may still do. A companion never
// joins an answer worked for one set of inputs to another.
#include <gtest/gtest.h>

#include <functional>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/formmain.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/jacketed/jacketpipe.h"
#include "modules/loops/pipeloop.h"
#include "quickcalc/qcalcexp.h"
#include "quickcalc/qcalcskirt.h"
#include "quickcalc/varicalcs.h"
#include "tables/pipedata/pipedata.h"
#include "tables/pipedata/sif_window.h"
#include "testkit.h"

namespace {

const QString kRefused = QStringLiteral("Nothing was handed back:");

void type(QLineEdit* f, const char* text) { testkit::type(f, QString::fromLatin1(text)); }

bool refusedHandBack() {
  for (const auto& m : testkit::messages())
    if (m.text.startsWith(kRefused)) return true;
  return false;
}

qcalcexp* lookup() { return kit::Forms::find<qcalcexp>(); }

// Carbon steel chosen and Execute pressed in the open lookup.
void executeLookup() {
  testkit::resetMessages();
  testkit::clickRow(lookup()->matlist, 0);
  testkit::click(lookup()->Execute);
}

// --- the callers, each opened with its companion asked for -----------------

Pipeloop* loopAsking(const char* units) {
  app::mainMenu()->setUnits(QString::fromLatin1(units));
  auto* w = kit::form<Pipeloop>();
  w->show();
  type(w->basetemp, "20");
  type(w->Optemp, "100");
  testkit::click(w->Command9);
  return w;
}

jacketpipe* jacketAsking(QPushButton* jacketpipe::*button) {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  auto* w = kit::form<jacketpipe>();
  w->show();
  type(kit::control<QLineEdit>(w, "ambtempin"), "20");
  type(kit::control<QLineEdit>(w, "tempjin"), "180");
  type(kit::control<QLineEdit>(w, "tempcin"), "60");
  testkit::click(w->*button);
  return w;
}

qcalcskirt* skirtAsking() {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  auto* menu = kit::form<Varicalcs>();
  menu->show();
  testkit::click(menu->Command2);
  auto* w = kit::Forms::find<qcalcskirt>();
  type(w->ambt, "20");
  type(w->temptop, "400");
  type(w->heighth, "2500");
  type(w->thk, "12");
  testkit::click(w->Option1);
  testkit::click(w->Command1);
  testkit::click(w->Command3);
  return w;
}

pipedata* pipeDataWithSifs() {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  auto* pd = kit::form<pipedata>();
  pd->show();
  testkit::clickRow(pd->pipelist, 10);
  testkit::click(pd->Command2);
  return pd;
}

// --- the table -----------------------------------------------------------

struct Row {
  const char* companion;
  const char* change;
  std::function<void()> run;  // opens, changes, expects
};

void loopRow(const std::function<void(Pipeloop*)>& change, bool handedBack) {
  Pipeloop* w = loopAsking("si");
  ASSERT_TRUE(lookup() && lookup()->isVisible());
  change(w);
  executeLookup();
  EXPECT_EQ(refusedHandBack(), !handedBack);
  EXPECT_EQ(w->Material->text().isEmpty(), !handedBack);
}

void jacketRow(QPushButton* jacketpipe::*button, const char* rateBox, const std::function<void(jacketpipe*)>& change,
               bool handedBack) {
  jacketpipe* w = jacketAsking(button);
  ASSERT_TRUE(lookup() && lookup()->isVisible());
  change(w);
  executeLookup();
  EXPECT_EQ(refusedHandBack(), !handedBack);
  const QString rate = kit::control<QLineEdit>(w, rateBox)->text().trimmed();
  EXPECT_EQ(rate.isEmpty() || rate == QLatin1String("0"), !handedBack) << rate.toStdString();
}

// The skirt's hand-back is voided by its own edits (its flag cleared) and
// refused for temperatures the skirt does not hold.
void skirtRow(const std::function<void(qcalcskirt*)>& change, bool handedBack) {
  qcalcskirt* w = skirtAsking();
  ASSERT_TRUE(lookup() && lookup()->isVisible());
  change(w);
  executeLookup();
  EXPECT_EQ(w->Label16->text() != QLatin1String("0.0"), handedBack) << w->Label16->text().toStdString();
}

const Row kRows[] = {
    // The thermal expansion lookup, asked by the pipe loop.
    {"expansion lookup (pipe loop)", "nothing changed", [] { loopRow([](Pipeloop*) {}, true); }},
    {"expansion lookup (pipe loop)", "Oper. Temp typed",
     [] { loopRow([](Pipeloop* w) { type(w->Optemp, "400"); }, false); }},
    {"expansion lookup (pipe loop)", "Base temp. typed",
     [] { loopRow([](Pipeloop* w) { type(w->basetemp, "0"); }, false); }},
    {"expansion lookup (pipe loop)", "units switched, the same numbers typed again",
     [] {
       loopRow(
           [](Pipeloop* w) {
             testkit::click(w->Opteng);
             type(w->basetemp, "20");
             type(w->Optemp, "100");
           },
           false);
     }},
    {"expansion lookup (pipe loop)", "the lookup's own Design Temperature typed",
     [] { loopRow([](Pipeloop*) { type(lookup()->destemp, "150"); }, false); }},
    {"expansion lookup (pipe loop)", "pipe loop closed",
     [] {
       Pipeloop* w = loopAsking("si");
       w->close();
       testkit::flushDeletes();
       EXPECT_EQ(lookup(), nullptr);
     }},
    // The same lookup, asked by the jacketed pipe for its jacket or core rate.
    {"expansion lookup (jacket rate)", "nothing changed",
     [] { jacketRow(&jacketpipe::Command8, "exratejin", [](jacketpipe*) {}, true); }},
    {"expansion lookup (jacket rate)", "Temperature Jacket typed",
     [] {
       jacketRow(&jacketpipe::Command8, "exratejin",
                 [](jacketpipe* w) { type(kit::control<QLineEdit>(w, "tempjin"), "400"); }, false);
     }},
    {"expansion lookup (jacket rate)", "Ambient typed",
     [] {
       jacketRow(&jacketpipe::Command8, "exratejin",
                 [](jacketpipe* w) { type(kit::control<QLineEdit>(w, "ambtempin"), "25"); }, false);
     }},
    {"expansion lookup (jacket rate)", "units switched, the same numbers typed again",
     [] {
       jacketRow(&jacketpipe::Command8, "exratejin",
                 [](jacketpipe* w) {
                   testkit::click(w->Opteng);
                   type(kit::control<QLineEdit>(w, "ambtempin"), "20");
                   type(kit::control<QLineEdit>(w, "tempjin"), "180");
                 },
                 false);
     }},
    {"expansion lookup (core rate)", "nothing changed",
     [] { jacketRow(&jacketpipe::Command9, "exratecin", [](jacketpipe*) {}, true); }},
    {"expansion lookup (core rate)", "Temperature Core typed",
     [] {
       jacketRow(&jacketpipe::Command9, "exratecin",
                 [](jacketpipe* w) { type(kit::control<QLineEdit>(w, "tempcin"), "90"); }, false);
     }},
    {"expansion lookup (core rate)", "Ambient typed",
     [] {
       jacketRow(&jacketpipe::Command9, "exratecin",
                 [](jacketpipe* w) { type(kit::control<QLineEdit>(w, "ambtempin"), "10"); }, false);
     }},
    {"rates of the jacketed pipe", "Ambient typed after both were fetched",
     [] {
       jacketpipe* w = jacketAsking(&jacketpipe::Command8);
       executeLookup();
       testkit::click(w->Command9);
       executeLookup();
       ASSERT_NE(w->exratecin->text().trimmed(), "");
       ASSERT_NE(w->exratejin->text().trimmed(), "");
       type(w->ambtempin, "25");
       EXPECT_EQ(w->exratejin->text(), " ");
       EXPECT_EQ(w->exratecin->text(), " ");
     }},
    // The skirt's hand-back: the model the others follow.
    {"skirt hand-back", "nothing changed", [] { skirtRow([](qcalcskirt*) {}, true); }},
    {"skirt hand-back", "Ambient temp typed", [] { skirtRow([](qcalcskirt* w) { type(w->ambt, "25"); }, false); }},
    {"skirt hand-back", "Height typed", [] { skirtRow([](qcalcskirt* w) { type(w->heighth, "3000"); }, false); }},
    {"skirt hand-back", "Wall thk. typed", [] { skirtRow([](qcalcskirt* w) { type(w->thk, "15"); }, false); }},
    {"skirt hand-back", "quick calculations' units switched",
     [] { skirtRow([](qcalcskirt*) { testkit::click(kit::Forms::find<Varicalcs>()->Opteng); }, false); }},
    {"skirt hand-back", "the lookup's own Design Temperature typed",
     [] { skirtRow([](qcalcskirt*) { type(lookup()->destemp, "200"); }, false); }},
    // Pipe Data's SIF window.
    {"SIF window", "Pipe Data's units switched",
     [] {
       pipedata* pd = pipeDataWithSifs();
       ASSERT_NE(kit::Forms::find<Sifcalc>(), nullptr);
       testkit::click(pd->Opteng);
       testkit::flushDeletes();
       EXPECT_EQ(kit::Forms::find<Sifcalc>(), nullptr);
     }},
    {"SIF window", "Pipe Data closed",
     [] {
       pipedata* pd = pipeDataWithSifs();
       pd->close();
       testkit::flushDeletes();
       EXPECT_EQ(kit::Forms::find<Sifcalc>(), nullptr);
     }},
    // The pipe picker, asked by the pipe loop.
    {"pipe picker (pipe loop)", "pipe loop closed",
     [] {
       Pipeloop* w = loopAsking("si");
       testkit::click(w->Command8);
       ASSERT_NE(kit::Forms::find<pipedata>(), nullptr);
       w->close();
       testkit::flushDeletes();
       EXPECT_EQ(kit::Forms::find<pipedata>(), nullptr);
     }},
    {"pipe picker (pipe loop)", "units switched: the pick is converted by the loop's units now",
     [] {
       Pipeloop* w = loopAsking("eng");
       testkit::click(w->Command8);
       auto* picker = kit::Forms::find<pipedata>();
       ASSERT_NE(picker, nullptr);
       testkit::click(w->Optsi);
       const auto rows = picker->pipelist->findItems(QStringLiteral("4 in."), Qt::MatchStartsWith);
       ASSERT_FALSE(rows.isEmpty());
       const int row = picker->pipelist->row(rows.first());
       ASSERT_GE(row, 0);
       testkit::clickRow(picker->pipelist, row);
       // 4 in. NPS: 4.5 in. = 114.3 mm.
       EXPECT_EQ(w->india->text(), "114.3");
     }},
};

class CompanionFollowsItsCaller : public testing::TestWithParam<Row> {
 protected:
  void TearDown() override {
    testkit::resetMessages();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
};

TEST_P(CompanionFollowsItsCaller, ClosedVoidedOrRefused) {
  SCOPED_TRACE(std::string(GetParam().companion) + " / " + GetParam().change);
  GetParam().run();
}

INSTANTIATE_TEST_SUITE_P(EveryCompanion, CompanionFollowsItsCaller, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& i) { return "row" + std::to_string(i.index); });

}  // namespace
