// The pipe loop windows driven as a user does: options clicked, inputs typed,
// Execute pressed; the golden loops from typed inputs to the results window,
// the refusals, the developer window, the data file and the report.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include "pressduringwait.h"
#include "kit/ui/accessible.h"
#include "app/formmain.h"
#include "app/mainhelp.h"
#include "app/messagebox.h"
#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "kit/format.h"
#include "kit/pageprinter.h"
#include "kit/twips.h"
#include "kit/ui/celltext.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/placement.h"
#include "kit/ui/filepathlabel.h"
#include "modules/loops/loopdrawings.h"
#include "modules/loops/loopin2.h"
#include "modules/loops/loopin3.h"
#include "modules/loops/loopsetupcalc.h"
#include "modules/loops/loopsolvercaptionscalc.h"
#include "modules/loops/pipeloop.h"
#include "quickcalc/qcalcexp.h"
#include "tables/pipedata/pipedata.h"
#include "sliptable.h"
#include "testkit.h"

namespace {

const QString kFatal = QStringLiteral("Fatal Error -  Essential input data is missing or invalid.");
constexpr int kBlueText = 0xFF0000, kRedText = 0x0000FF;

// The golden pipe (English): 8.625 x 0.322 in, R 12 in, E 29.5, Sc = Sh 20000,
// strain 0.00186, friction 0.3, densities 490 / 62.4 / 11 (2 in) / 169 (0.04 in).
struct Typed {
  const char* box;
  const char* text;
};
const Typed kGoldenPipe[] = {
    {"india", "8.625"},  {"inwall", "0.322"}, {"inemod", "29.5"},   {"scin", "20000"},     {"SHin", "20000"}, {"fcin", "1.0"},
    {"basetemp", "70"},  {"Optemp", "230"},   {"Material", "Carbon steel"}, {"expansion", "0.00186"},
    {"infric", "0.3"},   {"inrad", "12"},
};
const Typed kWeights[] = {{"pwgt", "490"}, {"fwgt", "62.4"}, {"iwgt", "11"}, {"ithk", "2"}, {"cwgt", "169"}, {"cthk", "0.04"}};
// The SI set-over loop: 219.1 x 8.18 mm carbon steel, E 203,000 MPa, Sc = Sh
// 138 MPa, 20 to 120 C, with its weights.
const Typed kSetOverSi[] = {
    {"india", "219.1"}, {"inwall", "8.18"},  {"inemod", "203000"}, {"scin", "138"},     {"SHin", "138"},
    {"fcin", "1.0"},    {"basetemp", "20"},  {"Optemp", "120"},    {"Material", "Carbon steel"},
    {"expansion", "0.0012"}, {"infric", "0.3"}, {"inrad", "304.8"}, {"indima", "50"}, {"indimb", "3"},
    {"indimc", "5"},    {"indimd", "4"},     {"indime", "2.5"},    {"pwgt", "7850"},    {"fwgt", "1000"},
    {"iwgt", "140"},    {"ithk", "50"},      {"cwgt", "2700"},     {"cthk", "1"}};

class LoopWindow : public testing::Test {
 protected:
  // devcode nullptr: the code the menu holds (typed in the general help window).
  void open(const char* units, const char* devcode = "") {
    formmain* menu = app::mainMenu();
    menu->setUnits(QString::fromLatin1(units));
    menu->setHorcentre(QStringLiteral("7000"));
    menu->setVertcentre(QStringLiteral("5000"));
    if (devcode) menu->setDevcode(QString::fromLatin1(devcode));
    w = kit::form<Pipeloop>();
    w->show();
    results = kit::Forms::find<Loopin3>();
    solver = kit::Forms::find<loopin2>();
  }
  void choose(kit::OptionButton* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2)); }
  void press(QPushButton* b) { testkit::click(b); }
  QLineEdit* box(const char* name) const { return kit::control<QLineEdit>(w, name); }
  void type(QLineEdit* b, const QString& text) {
    b->setFocus();
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, text);
  }
  void typeAll(std::initializer_list<Typed> list) {
    for (const Typed& t : list) type(box(t.box), QString::fromLatin1(t.text));
  }
  void typeSetOverSi() {
    for (const Typed& t : kSetOverSi) type(box(t.box), QString::fromLatin1(t.text));
  }
  // Execute pressed: refused with the message and the cursor in the box, or
  // (an empty message) calculated.
  void expectRun(const char* boxName, const char* message) {
    testkit::resetMessages();
    press(w->Command4);
    if (*message) {
      EXPECT_EQ(lastMessage().toStdString(), message);
      EXPECT_FALSE(results->isVisible());
      ASSERT_NE(w->focusWidget(), nullptr);
      EXPECT_EQ(w->focusWidget()->objectName(), boxName);
    } else {
      EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
      EXPECT_TRUE(results->isVisible());
    }
  }
  void typeGolden(loops::Shape shape) {
    for (const Typed& t : kGoldenPipe) type(box(t.box), QString::fromLatin1(t.text));
    switch (shape) {
      case loops::Shape::SixEll:
      case loops::Shape::Set45:
        typeAll({{"indima", "150"}, {"indimb", "10"}, {"indimc", "6"}, {"indimd", "15"}, {"indime", "8"}});
        break;
      case loops::Shape::Flat:
        typeAll({{"indima", "150"}, {"indimb", "10"}, {"indimc", "15"}, {"indimd", "8"}});
        break;
      case loops::Shape::Z:
        typeAll({{"indima", "30"}, {"indimb", "15"}, {"indimc", "30"}});
        return;
    }
    for (const Typed& t : kWeights) type(box(t.box), QString::fromLatin1(t.text));
  }
  kit::OptionButton* shapeOption(loops::Shape s) const {
    return s == loops::Shape::SixEll ? w->Opt90loop
           : s == loops::Shape::Set45 ? w->Opt45loop
           : s == loops::Shape::Flat  ? w->Optflatloop
                                      : w->Optzloop;
  }
  QString res(const char* name) const { return kit::control<QLabel>(results, name)->text(); }
  int colour(const char* name) const { return testkit::lettersSaid(kit::control<QLabel>(results, name)); }
  QString lastMessage() const { return testkit::messages().empty() ? QString() : testkit::messages().back().text; }
  QString printed() {
    QFile::remove(kit::PagePrinter::pdfOverride());
    press(results->Hardcopy);
    const QString pdf = kit::PagePrinter::pdfOverride();
    EXPECT_TRUE(QFile::exists(pdf));
    return pdf;
  }

  // The English flat loop at SA 24000 (Sc 15200): rows b, c, g, h over, a,
  // e, i within.
  void runFlatOverstressed() {
    open("eng");
    choose(w->Optflatloop);
    typeGolden(loops::Shape::Flat);
    type(w->scin, "15200");
    press(w->Command4);
  }

  // The English six-elbow golden loop executed with the access code, then its
  // solver window opened.
  void openSolverOnGolden() {
    open("eng", "804726");
    ASSERT_TRUE(w->Command1->isVisible());
    choose(w->Opt90loop);
    typeGolden(loops::Shape::SixEll);
    press(w->Command4);
    ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
    press(w->Command1);
    ASSERT_TRUE(solver->isVisible());
  }

  // The metric six-elbow loop of hand/six_elbow_mixed_signs.py (SA 85 MPa,
  // the guided run pushing each end in by 240 mm) typed and executed.
  void typeSixElbowMetric() {
    choose(w->Opt90loop);
    typeAll({{"india", "219.1"}, {"inwall", "8.18"}, {"inemod", "203000"}, {"scin", "60"}, {"SHin", "40"},
             {"fcin", "1.0"}, {"basetemp", "20"}, {"Optemp", "400"}, {"Material", "Carbon steel"},
             {"expansion", "0.0048"}, {"infric", "0"}, {"inrad", "304.8"}, {"indima", "50"}, {"indimb", "2.4"},
             {"indimc", "9.1"}, {"indimd", "4.7"}, {"indime", "6"}, {"pwgt", "7850"}, {"fwgt", "1000"}});
  }
  // A metric Z offset, a 6, b 4, c 6 m (SA 207 MPa).
  void typeZOffsetMetric() {
    choose(w->Optzloop);
    typeAll({{"india", "219.1"}, {"inwall", "8.18"}, {"inemod", "203000"}, {"scin", "138"}, {"SHin", "138"},
             {"fcin", "1.0"}, {"basetemp", "20"}, {"Optemp", "120"}, {"Material", "Carbon steel"},
             {"expansion", "0.0012"}, {"infric", "0"}, {"inrad", "304.8"}, {"indima", "6"}, {"indimb", "4"},
             {"indimc", "6"}});
  }
  // The input window executed (a line typed in the developer view replaced:
  // the question's Yes), then its developer view opened.
  void executeAndOpenSolver() {
    testkit::resetMessages();
    press(w->Command4);
    for (const kit::MsgRequest& m : testkit::messages())
      ASSERT_EQ(m.buttons, kit::MsgButtons::YesNo) << m.text.toStdString();
    press(w->Command1);  // "L   2"
    ASSERT_TRUE(solver->isVisible());
  }
  QLineEdit* solverBox(const char* name) const { return kit::control<QLineEdit>(solver, name); }
  // Boxes of the developer view typed, its Execute pressed: refused (the
  // message) or shown ("Loop in 3").
  QString runSolver(const std::vector<Typed>& edits) {
    for (const Typed& t : edits) type(solverBox(t.box), QString::fromLatin1(t.text));
    testkit::resetMessages();
    press(solver->Command1);
    if (!testkit::messages().empty()) return lastMessage();
    press(solver->Command4);  // "Loop in 3"
    EXPECT_TRUE(results->isVisible());
    return {};
  }

  Pipeloop* w = nullptr;
  Loopin3* results = nullptr;
  loopin2* solver = nullptr;
};

// ---- golden loops from typed inputs to shown captions ----

// A screen reader running before Execute is told, with its prompt, whether
// points are over-stressed and the true arcs' governing stress beside it, as
// the results window opens and at each Execute that writes them again.
TEST_F(LoopWindow, OverstressedPointsAreSaidAtEachExecute) {
  open("eng");
  choose(w->Optflatloop);
  typeGolden(loops::Shape::Flat);
  testkit::ScreenReader reader(w);
  testkit::expectToldAtEachRun(
      reader, [this] { press(w->Command4); },
      {QStringLiteral("Overstressed points: none. True arcs, governing: 27857. psi, Node 4 End")});
  type(w->scin, "15200");
  testkit::expectToldAtEachRun(
      reader, [this] { press(w->Command4); },
      {QStringLiteral("Overstressed points: highlighted. True arcs, governing: 27857. psi, Node 4 End, over SA")});
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
}

// Thin large pipe (D/t 288, past Table D300's 100) is heard with its word
// as the results open and at each Execute, after the verdict and the arcs.
TEST_F(LoopWindow, APipePastTableD300sRangeIsSaidBesideTheResultPictures) {
  open("si");
  choose(w->Optzloop);
  typeAll({{"india", "1829"}, {"inwall", "6.35"}, {"inemod", "203000"}, {"scin", "138"}, {"SHin", "138"},
           {"fcin", "1.0"}, {"basetemp", "20"}, {"Optemp", "120"}, {"Material", "Carbon steel"},
           {"expansion", "0.00001"}, {"infric", "0"}, {"inrad", "1829"}, {"indima", "18.29"}, {"indimb", "7.316"},
           {"indimc", "18.29"}, {"dxa", "116.9"}, {"dya", "71.3"}, {"dza", "249.9"}});
  testkit::ScreenReader reader(w);
  testkit::expectToldAtEachRun(
      reader, [this] { press(w->Command4); },
      {QStringLiteral("Overstressed points: true arcs over. True arcs, governing: 241.903 MPa, Node 2 Start, over SA "
                      "D/t 288 is past 100: B31.3 Table D300 Note (1) gives its k and i for D/T up to 100 only. "
                      "The chord model's table reads 0.807 times the true arcs' governing stress: the verdict and "
                      "the end loads are the true arcs'.")});
  testkit::savePng(results, QStringLiteral("loops_results_thin_z"));
  EXPECT_TRUE(testkit::cutOffLabels(results).isEmpty()) << testkit::cutOffLabels(results).join(", ").toStdString();
}

TEST_F(LoopWindow, GoldenLoopsFromTypedInputsToTheResultsWindowPictures) {
  struct Case {
    loops::Shape shape;
    const char* file;
    std::vector<std::pair<const char*, const char*>> captions;
  };
  const Case cases[] = {
      {loops::Shape::SixEll, "six", {{"mya", ""}, {"b3end", " 23850."}, {"strA", " 8156."}, {"b1mid", " 14695."}}},
      {loops::Shape::Set45, "set45", {{"b3end", " 17891."}, {"b1start", " 16246."}}},
      {loops::Shape::Flat, "flat",
       {{"thermal", "-2054.6"}, {"b2end", " 28366."}, {"fric", " -2875.6"}, {"netwgt", " 57.2"},
        {"netforce", "-4930.2"}, {"allstr", "30000"}, {"expguide", " 3.3"}, {"expelbow", " 3.6"},
        {"ottflag", "none."}, {"Labele", "Node 5"}, {"b3start", " "}}},
      {loops::Shape::Z, "z", {{"fza", "356.8"}, {"b2end", " 11224."}, {"b3end", " 3003."}, {"dxa", "0"}}},
  };
  open("eng");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    choose(shapeOption(c.shape));
    typeGolden(c.shape);
    testkit::resetMessages();
    press(w->Command4);
    ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
    ASSERT_TRUE(results->isVisible());
    EXPECT_EQ(w->errorFlag(), "");
    for (const auto& [label, text] : c.captions)
      if (*text) EXPECT_EQ(res(label).toStdString(), text) << label;
    EXPECT_EQ(colour("b2end"), kBlueText);
    EXPECT_EQ(res("Label10"), "psi");
    EXPECT_EQ(res("Label15"), "lbf");
    // A unit label is part of the value beside it: heard as it shows, the
    // value with it; neither with the window's words for the label ("lbf
    // Thermal unit").
    if (c.shape != loops::Shape::Z) {
      EXPECT_EQ(kit::heardText(kit::control<QLabel>(results, "Label16")), "lbf");
      EXPECT_EQ(kit::heardText(kit::control<QLabel>(results, "thermal")),
                "Thermal expansion " + res("thermal").trimmed() + " lbf");
    }
    EXPECT_EQ(kit::heardText(kit::control<QLabel>(results, "Label10")), "psi");
    // A stress heard by its row's node, its column and the column's unit.
    const QString heard = kit::heardText(kit::control<QLabel>(results, "b2end"));
    EXPECT_TRUE(heard.startsWith(QStringLiteral("Node ")) &&
                heard.endsWith(QStringLiteral(" End ") + res("b2end").trimmed() + QStringLiteral(" psi")))
        << heard.toStdString();
    EXPECT_TRUE(testkit::unheardControls(results).isEmpty()) << testkit::unheardControls(results).join('\n').toStdString();
    // The Z offset's end loads: all twelve in the force or moment unit
    // shown once over their columns.
    if (c.shape == loops::Shape::Z)
      for (const char* end : {"a", "b"})
        for (const char* v : {"fx", "fy", "fz", "mx", "my", "mz"}) {
          const QString name = QLatin1String(v) + QLatin1String(end);
          ASSERT_TRUE(kit::showsValue(kit::control<QLabel>(results, name.toLatin1().constData()))) << name.toStdString();
          const QString said = kit::heardText(kit::control<QLabel>(results, name.toLatin1().constData()));
          const QString head = QStringLiteral("End %1 %2%3 ").arg(QString(end).toUpper(), QString(v[0]).toUpper(), QChar(v[1]));
          EXPECT_EQ(said, head + res(name.toLatin1().constData()).trimmed() + (v[0] == 'f' ? " lbf" : " lb.ft"))
              << name.toStdString();
        }
    EXPECT_EQ(results->Frendforces->isVisibleTo(results), c.shape != loops::Shape::Z);
    EXPECT_EQ(results->frendloads->isVisibleTo(results), c.shape == loops::Shape::Z);
    testkit::savePng(results, QStringLiteral("loops_results_%1").arg(QLatin1String(c.file)));
    EXPECT_TRUE(testkit::cutOffLabels(results).isEmpty()) << testkit::cutOffLabels(results).join(", ").toStdString();
    // Each shape's results as shown: the Z offset's rows its shorter frame
    // cuts off are neither heard nor under the pointer.
    testkit::expectHeardAndLegible();
    press(results->Command1);  // Return to Input
    EXPECT_FALSE(results->isVisible());
  }
  // After the Z offset a six-elbow loop shows the rows its frame cut off.
  choose(w->Opt90loop);
  typeGolden(loops::Shape::SixEll);
  press(w->Command4);
  ASSERT_TRUE(results->isVisible());
  for (const char* l : {"Labele", "mids", "Labelf", "b4start", "Labeli", "strB"})
    EXPECT_TRUE(kit::control<QLabel>(results, l)->isVisible()) << l;
  testkit::expectHeardAndLegible();
}

// The 45 degree set-over loop in SI typed as a user does: elbow 2 shows the
// stresses of the signed resolution (hand check set45_elbows.py), and the
// results open beside the inputs or offset from them, never exactly over them.
TEST_F(LoopWindow, SetOverLoopElbowsAndResultsClearOfTheInputs) {
  open("si");
  choose(w->Opt45loop);
  typeAll({{"india", "219.1"}, {"inwall", "8.18"}, {"inemod", "203000"}, {"scin", "138"}, {"SHin", "138"},
           {"fcin", "1.0"}, {"basetemp", "20"}, {"Optemp", "120"}, {"Material", "Carbon steel"},
           {"expansion", "0.0012"}, {"infric", "0.3"}, {"inrad", "304.8"}, {"indima", "50"}, {"indimb", "3"},
           {"indimc", "5"}, {"indimd", "4"}, {"indime", "2.5"}, {"pwgt", "7850"}, {"fwgt", "1000"},
           {"iwgt", "140"}, {"ithk", "50"}, {"cwgt", "2700"}, {"cthk", "1"}});
  testkit::resetMessages();
  press(w->Command4);
  ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  ASSERT_TRUE(results->isVisible());
  EXPECT_EQ(res("b2start"), " 14.568");  // 10.179 by the sizes of My and Mz alone
  EXPECT_EQ(res("b2mid"), " 12.672");    // 8.251
  EXPECT_EQ(res("b5end"), " 14.568");
  // Placed by the one rule: beside where the screen holds it, else over
  // the inputs, inside the screen.
  const QRect in = w->frameGeometry(), out = results->frameGeometry();
  EXPECT_EQ(out.topLeft(), kit::resultsPlace(in, out.size(), w->screen()->availableGeometry()))
      << "input at " << in.left() << "," << in.top() << ", results at " << out.left() << "," << out.top();
  // Moved by the user, the results window stays where it was put at the next Execute.
  results->move(results->pos() + QPoint(10, 10));
  const QPoint moved = results->pos();
  press(w->Command4);
  EXPECT_EQ(results->pos(), moved);
}

TEST_F(LoopWindow, InputWindowPerShapeAndUnitsPictures) {
  for (const char* units : {"eng", "si"}) {
    open(units);
    const bool si = QLatin1String(units) == QLatin1String("si");
    EXPECT_EQ(w->Optsi->isChecked(), si);
    EXPECT_EQ(kit::control<QLabel>(w, "Label18")->text(), si ? "mm" : "in");
    EXPECT_EQ(kit::control<QLabel>(w, "Label20")->text(), si ? "MPa" : "10^6 psi");
    for (loops::Shape s : {loops::Shape::SixEll, loops::Shape::Set45, loops::Shape::Flat, loops::Shape::Z}) {
      choose(shapeOption(s));
      const bool z = s == loops::Shape::Z;
      EXPECT_EQ(w->indimd->isVisibleTo(w), !z);
      EXPECT_EQ(w->indime->isVisibleTo(w), s == loops::Shape::SixEll || s == loops::Shape::Set45);
      EXPECT_EQ(w->Frweights->isVisibleTo(w), !z);
      EXPECT_EQ(w->Frdispls->isVisibleTo(w), z);
      testkit::savePng(w, QStringLiteral("loops_input_%1_%2").arg(QLatin1String(units)).arg(int(s)));
      EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
    }
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
  open("eng");
  press(w->Command2);
  auto* help = kit::Forms::find<pipeloophelp>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), "Pipe Loop Help");
  testkit::savePng(help, "loops_help");
  EXPECT_TRUE(testkit::cutOffLabels(help).isEmpty());
}

// Shape switches put defaults back; a units switch converts the boxes.
TEST_F(LoopWindow, ShapeAndUnitSwitches) {
  open("si");
  EXPECT_FALSE(w->Command1->isVisible());  // no developer code
  EXPECT_EQ(w->titl1->text(), "Project  / Description");
  EXPECT_EQ(w->inpois->text(), "0.3");
  EXPECT_FALSE(w->inpois->isEnabled());
  EXPECT_EQ(w->fcin->text(), "1.0");
  type(w->indime, "3");
  type(w->pwgt, "7850");
  choose(w->Optflatloop);
  EXPECT_EQ(w->indime->text(), "0");
  choose(w->Optzloop);
  EXPECT_EQ(w->pwgt->text(), "0");
  EXPECT_EQ(w->indimd->text(), "0");
  type(w->dxa, "5");
  choose(w->Opt90loop);
  EXPECT_EQ(w->dxa->text(), "0");
  type(w->india, "219.1");
  type(w->inwall, "8.18");
  EXPECT_EQ(w->Label63->text(), "8.18");
  type(w->expansion, "0.0012");
  type(w->basetemp, "20");
  EXPECT_EQ(w->expansion->text(), " ");
  type(w->expansion, "0.0012");
  choose(w->Opteng);
  // Converted, never relabelled: 219.1 mm = 8.62598... in, 20 C = 68 F; the
  // expansion (mm/mm) stands for the same temperatures.
  EXPECT_EQ(w->india->text(), "8.62598");
  EXPECT_EQ(w->inwall->text(), "0.322047");
  EXPECT_EQ(w->basetemp->text(), "68");
  EXPECT_EQ(w->expansion->text(), "0.0012");
  EXPECT_EQ(kit::control<QLabel>(w, "Label18")->text(), "in");
  choose(w->Optsi);
  EXPECT_EQ(w->india->text(), "219.1");
  EXPECT_EQ(w->basetemp->text(), "20");
}

// Every input a user can type ends in a message or a result.
TEST_F(LoopWindow, RefusedInputsThroughTheWindow) {
  open("eng");
  choose(w->Optflatloop);
  typeGolden(loops::Shape::Flat);
  press(w->Command4);
  ASSERT_TRUE(results->isVisible());
  struct Case {
    const char* box;
    const char* text;
    const char* message;
    const char* focus;
    bool paste = false;  // pasted whole (Ctrl+V) instead of typed key by key
  };
  const Case cases[] = {
      {"india", "abc", "Invalid Data Entry - Outside Dia. (0.0393701 <= value <= 196.85 in.).", nullptr},
      // The allowable stresses and f refuse what is not a number at once,
      // naming the box and its band.
      {"scin", "abc", "Invalid Data Entry - Allow. Stress, Cold (145.038 <= value <= 55114.4 psi).", nullptr},
      {"SHin", "abc", "Invalid Data Entry - Allow. Stress, Hot (145.038 <= value <= 55114.4 psi).", nullptr},
      {"fcin", "abc", "Invalid Data Entry - f (0.15 <= value <= 1.2).", nullptr},
      {"scin", "nan", "Invalid Data Entry - Allow. Stress, Cold (145.038 <= value <= 55114.4 psi).", nullptr, true},
      {"SHin", "nan", "Invalid Data Entry - Allow. Stress, Hot (145.038 <= value <= 55114.4 psi).", nullptr, true},
      {"fcin", "nan", "Invalid Data Entry - f (0.15 <= value <= 1.2).", nullptr, true},
      // Values beyond any pipe: refused naming the box and the band it
      // takes, the cursor in it (Sc gave SA 1.25E+308 and nothing
      // overstressed; the OD a bend radius "less than 1D"; the density no
      // weight at all).
      {"scin", "1e308", "Fatal Error - Allow. Stress, Cold: value out of range (145.038 <= value <= 55114.4 psi).", "scin", true},
      {"SHin", "1e308", "Fatal Error - Allow. Stress, Hot: value out of range (145.038 <= value <= 55114.4 psi).", "SHin", true},
      {"india", "1e308", "Fatal Error - Outside Dia.: value out of range (0.0393701 <= value <= 196.85 in.).", "india", true},
      {"pwgt", "1e308", "Fatal Error - Pipe Mass: value out of range (0, or 56.1852 <= value <= 1248.55 lb/ft3).", "pwgt", true},
      {"fwgt", "1e15", "Fatal Error - Fluid Mass: value out of range (0 <= value <= 873.991 lb/ft3).", "fwgt", true},
      {"india", "", "Fatal Error - Outside Dia.: enter a value greater than 0.", "india"},
      {"inwall", "-1", "Invalid (-ve) Data Entry - Wall thk. (0.00393701 <= value <= 7.87401 in.).", nullptr},  // the sign refused at its key
      {"inwall", "5", "Fatal Error - Wall thk.: the wall must be less than half the outside diameter.", "inwall"},  // the wall of more than half the diameter
      {"inemod", "0", "Fatal Error - Young's mod.: enter a value greater than 0.", "inemod"},
      {"inemod", "1e308", "Fatal Error - Young's mod.: value out of range (6.52671 <= value <= 65.2671 x 10^6 psi).", "inemod"},  // typed key by key, it stands whole for Execute to refuse
      {"expansion", "1e308", "Fatal Error - Expansion: value out of range (-0.03 <= value <= 0.03).", ""},
      {"inrad", "8", "Bend radius is less than 1D", "inrad"},
      {"indimc", "1.9", "Length 'c' is less than two bend radii.", "indimc"},
      // Past the code bounds and the plausibility bands, refused naming the
      // box: f above B31.3 302.3.5(d)'s 1.2 multiplied the allowable, a
      // density or strain of 1e14 gave 300-digit results.
      {"fcin", "3", "Fatal Error - f: value out of range (0.15 <= value <= 1.2).", "fcin"},
      {"pwgt", "100000000000000", "Fatal Error - Pipe Mass: value out of range (0, or 56.1852 <= value <= 1248.55 lb/ft3).", "pwgt"},
      {"expansion", "100000000000000", "Fatal Error - Expansion: value out of range (-0.03 <= value <= 0.03).",
       "expansion"},
      {"inemod", "295", "Fatal Error - Young's mod.: value out of range (6.52671 <= value <= 65.2671 x 10^6 psi).",
       "inemod"},
      {"infric", "3", "Fatal Error - Suppt Friction: value out of range (0 <= value <= 1).", "infric"},
      {"scin", "300000", "Fatal Error - Allow. Stress, Cold: value out of range (145.038 <= value <= 55114.4 psi).", "scin"},
      // Sc and Sh are code allowables: ten times 20 ksi is refused.
      {"scin", "200000", "Fatal Error - Allow. Stress, Cold: value out of range (145.038 <= value <= 55114.4 psi).", "scin"},
      {"SHin", "200000", "Fatal Error - Allow. Stress, Hot: value out of range (145.038 <= value <= 55114.4 psi).", "SHin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " = " + c.text);
    choose(w->Optflatloop);
    typeGolden(loops::Shape::Flat);
    press(w->Command4);
    ASSERT_TRUE(results->isVisible());
    testkit::resetMessages();
    if (c.paste) {
      QLineEdit* b = box(c.box);
      b->setFocus();
      b->selectAll();
      QGuiApplication::clipboard()->setText(QString::fromLatin1(c.text));
      QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    } else {
      type(box(c.box), QString::fromLatin1(c.text));
    }
    if (c.message && !c.focus) {
      ASSERT_FALSE(testkit::messages().empty());
      EXPECT_EQ(lastMessage().toStdString(), c.message);
      EXPECT_NE(box(c.box)->text(), c.text);
      continue;
    }
    press(w->Command4);
    ASSERT_FALSE(testkit::messages().empty());
    EXPECT_EQ(lastMessage().toStdString(), (c.message && c.focus ? QString::fromLatin1(c.message) : kFatal).toStdString());
    EXPECT_EQ(testkit::messages().back().title, "Karvell Help");
    EXPECT_EQ(w->errorFlag(), "yes");
    EXPECT_FALSE(results->isVisible());  // a refused Execute hides the earlier results
    if (c.focus && *c.focus) {
      ASSERT_NE(w->focusWidget(), nullptr);
      EXPECT_EQ(w->focusWidget()->objectName(), c.focus);
    }
    for (const char* l : {"b1start", "thermal", "fric", "netforce"}) {
      EXPECT_FALSE(res(l).contains("inf", Qt::CaseInsensitive)) << l;
      EXPECT_FALSE(res(l).contains("nan", Qt::CaseInsensitive)) << l;
    }
  }
}

// Of boxes weighed against each other, the one typed last is named and takes
// the cursor, in either order: a diameter typed after the wall or the bend
// radius is the diameter's slip, a bend radius typed after a leg the radius's.
TEST_F(LoopWindow, AConflictNamesTheBoxTypedLast) {
  const struct {
    std::vector<std::pair<const char*, const char*>> typed;  // in this order, over the flat golden loop
    const char* message;
    const char* focus;
  } cases[] = {
      {{{"india", "8.625"}, {"inwall", "5"}}, "Fatal Error - Wall thk.: the wall must be less than half the outside diameter.",
       "inwall"},
      {{{"inwall", "5"}, {"india", "8.625"}},
       "Fatal Error - Outside Dia.: the wall must be less than half the outside diameter.", "india"},
      {{{"india", "8.625"}, {"inrad", "8"}}, "Bend radius is less than 1D", "inrad"},
      {{{"inrad", "8"}, {"india", "8.625"}}, "Bend radius is less than 1D", "india"},
      {{{"inrad", "12"}, {"indimc", "1.9"}}, "Length 'c' is less than two bend radii.", "indimc"},
      {{{"indimc", "1.9"}, {"inrad", "12"}}, "Length 'c' is less than two bend radii.", "inrad"},
  };
  open("eng");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.back().first);
    choose(w->Optflatloop);
    typeGolden(loops::Shape::Flat);
    for (const auto& [name, text] : c.typed) type(box(name), QString::fromLatin1(text));
    // Execute, the message read and answered, the cursor in the box.
    testkit::activate(w);
    EXPECT_EQ(testkit::expectRefusalFocus(w->Command4, box(c.focus)).toStdString(), c.message);
    EXPECT_FALSE(results->isVisible());
    testkit::resetMessages();
  }
}

// B31.3 302.3.5(d): f = 6 N^-0.2 falls to 0.15 at the most cycles, so f from
// 0.15 to 0.20 (2.4e7 to 1e8 cycles) is calculated. SA = f (1.25 Sc + 0.25 Sh)
// (302.3.5 eq. (1a)) = f (1.25 x 20000 + 0.25 x 20000) = 30000 f psi. Below
// 0.15 the band refuses it, 0 is missing; each message names f.
TEST_F(LoopWindow, StressRangeFactorFromItsLowestBandLimitIsCalculated) {
  const struct {
    const char* f;
    const char* sa;       // "" refused
    const char* message;  // the refusal
  } cases[] = {
      {"0.15", "4500", ""},
      {"0.18", "5400", ""},
      {"0.2", "6000", ""},
      {"0.149", "", "Fatal Error - f: value out of range (0.15 <= value <= 1.2)."},
      {"0", "", "Fatal Error - f: enter a value greater than 0."},
  };
  open("eng");
  choose(w->Optflatloop);
  typeGolden(loops::Shape::Flat);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    type(box("fcin"), QString::fromLatin1(c.f));
    testkit::resetMessages();
    press(w->Command4);
    if (*c.sa) {
      EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
      ASSERT_TRUE(results->isVisible());
      EXPECT_EQ(res("allstr"), c.sa);
    } else {
      EXPECT_EQ(lastMessage().toStdString(), c.message);
      EXPECT_FALSE(results->isVisible());
      ASSERT_NE(w->focusWidget(), nullptr);
      EXPECT_EQ(w->focusWidget()->objectName(), "fcin");
    }
  }
}

// The Z offset of hand/z_elbows.py typed in: anchor B moved 80 mm sideways.
// Its elbow middles take the moment resolved with its signs (the split by
// sizes shows b1mid 91.991 MPa); the SIFs enter unrounded.
TEST_F(LoopWindow, ZOffsetWithAnchorMovedSidewaysPictures) {
  open("si");
  choose(w->Optzloop);
  typeAll({{"india", "219.1"}, {"inwall", "8.18"}, {"inemod", "203000"}, {"scin", "138"}, {"SHin", "138"},
           {"fcin", "1.0"}, {"basetemp", "20"}, {"Optemp", "120"}, {"Material", "Carbon steel"},
           {"expansion", "0.0012"}, {"inrad", "304.8"}, {"indima", "3.1"}, {"indimb", "3"}, {"indimc", "5"},
           {"dyb", "80"}});
  testkit::resetMessages();
  press(w->Command4);
  ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  ASSERT_TRUE(results->isVisible());
  const std::pair<const char*, const char*> want[] = {{"b1start", " 71.759"}, {"b1mid", " 89.775"},
                                                      {"b1end", " 79.198"}, {"b2start", " 69.105"},
                                                      {"b2mid", " 67.469"},  {"b2end", " 63.233"}};
  for (const auto& [caption, shown] : want) EXPECT_EQ(res(caption), shown) << caption;
  EXPECT_EQ(res("dyb"), "80");
  testkit::savePng(results, "loops_z_anchor_sideways");

  // Past the plausibility band of an anchor's movement: refused, no results.
  type(box("dyb"), "5000");
  press(w->Command4);
  EXPECT_EQ(lastMessage(), "Fatal Error - Anchor B dY: value out of range (-1000 <= value <= 1000 mm).");
  EXPECT_FALSE(results->isVisible());
  ASSERT_NE(w->focusWidget(), nullptr);
  EXPECT_EQ(w->focusWidget()->objectName(), "dyb");
  // Below absolute zero (a new temperature asks for the expansion again).
  typeAll({{"dyb", "80"}, {"Optemp", "-300"}, {"expansion", "0.0012"}});
  press(w->Command4);
  EXPECT_EQ(lastMessage(), "Fatal Error - Oper. Temp: value out of range (-273.15 <= value <= 1100 deg C).");
  EXPECT_FALSE(results->isVisible());
  EXPECT_EQ(w->focusWidget()->objectName(), "Optemp");
}

// The true arcs are the model of record of every way into the solver: the
// loop window typed, its page, the developer view's Execute and the data
// file read back each give the arcs' verdict, their governing stress (the
// peak along the line, named where it stands) and their end loads at both
// anchors, against the frame model of hand/arcs_of_record.py. The chord
// model's table stands beside as before, and where it reads more than a
// tenth from the arcs (or over SA where they are not) the result says so by
// its ratio. Before: anchor A's My read -56222.3 and -1657.5 N.m for the
// first two (0.640 and 0.077 of the arcs), two elbows back to back failed
// on the chords at 373.249 MPa (arcs 120.7, SA 207), the peak between the
// table's points (77.509 over SA 77.025) passed at 75.089, and the thick 5D
// line took k = 0.30.
TEST_F(LoopWindow, EveryWayInTakesTheTrueArcsAsTheModelOfRecordPictures) {
  struct Hand {
    double arcs;           // MPa, the peak along the line
    const char* at;        // where the window names it
    const char* verdict;   // ottflag
    bool apart;            // the chord model's table said to differ
    double chord;          // the chord table's governing stress, MPa
    std::array<double, 9> loads;  // F_A (N), M_A (N.m), M_B (N.m); F_B = -F_A
  };
  struct Line {
    const char* name;
    loops::Shape shape;
    std::vector<Typed> typed;
    Hand hand;
    bool pastD300;
  };
  const auto pipe = [](const char* D, const char* t, const char* R, const char* eps, const char* S = "138") {
    return std::vector<Typed>{{"india", D},           {"inwall", t},     {"inemod", "203000"}, {"scin", S},
                              {"SHin", S},            {"fcin", "1.0"},   {"basetemp", "20"},   {"Optemp", "120"},
                              {"Material", "Carbon steel"}, {"expansion", eps}, {"infric", "0"}, {"inrad", R},
                              {"pwgt", "0"},          {"fwgt", "0"},     {"iwgt", "0"},        {"ithk", "0"},
                              {"cwgt", "0"},          {"cthk", "0"}};
  };
  const auto with = [](std::vector<Typed> a, std::initializer_list<Typed> b) {
    a.insert(a.end(), b);
    return a;
  };
  using loops::Shape;
  const Line lines[] = {
      {"NPS 24 Z offset, a 45 ft", Shape::Z,
       with(pipe("610", "9.53", "915", "0.00001"),
            {{"indima", "13.725"}, {"indimb", "3.66"}, {"indimc", "1.83"}, {"dxa", "-70.7"}, {"dza", "-70.7"}}),
       {264.5739, "Node 3, 98 % along its elbow", "highlighted.", true, 304.4503,
        {78531.003, 0.000, -2388.320, 0.000, -87901.145, 0.000, 0.000, -162418.080, 0.000}}, false},
      {"NPS 12 Z offset, a 24 ft", Shape::Z,
       with(pipe("323.9", "9.53", "485.85", "0.00001"),
            {{"indima", "7.288"}, {"indimb", "1.943"}, {"indimc", "0.972"}, {"dxa", "-70.7"}, {"dza", "-70.7"}}),
       {580.0516, "Node 3, 94 % along its elbow", "highlighted.", true, 662.5590,
        {136764.851, 0.000, -11926.051, 0.000, -21616.031, 0.000, 0.000, -145639.678, 0.000}}, false},
      {"two elbows back to back", Shape::Z,
       with(pipe("610", "9.53", "915", "0.0012"), {{"indima", "3"}, {"indimb", "1.83"}, {"indimc", "3"}}),
       {120.7150, "Node 2, 45 % along its elbow", "none.", true, 373.2577,
        {-176507.081, 0.000, 148741.103, 0.000, -284771.750, 0.000, 0.000, -284771.750, 0.000}}, false},
      {"peak between the table's points", Shape::Z,
       with(pipe("610", "9.53", "610", "0.00001", "51.35"),
            {{"indima", "9.15"}, {"indimb", "6.1"}, {"indimc", "9.15"}, {"dya", "100"}}),
       {77.5092, "Node 2, 84 % along its elbow", "true arcs over.", true, 76.0386,
        {-88.573, -17533.287, 68.809, -53486.372, -359.522, -160459.115, -53486.372, -359.522, -160459.115}}, false},
      {"D/t 300 six-elbow loop, 1D elbows", Shape::SixEll,
       with(pipe("1829", "6.1", "1829", "0.0012"),
            {{"indima", "50"}, {"indimb", "3"}, {"indimc", "6"}, {"indimd", "6"}, {"indime", "4"}}),
       {104.1274, "Node 3 Start", "none.", false, 97.4218,
        {-26897.032, 0, 0, 0, 89535.279, 72071.195, 0, -89535.279, -72071.195}}, true},
      {"D/t 5.4, 5D elbows (1.65 / h 0.30)", Shape::Z,
       with(pipe("60.3", "11.07", "301.5", "0.0012"), {{"indima", "3"}, {"indimb", "2"}, {"indimc", "3"}}),
       {24.1337, "Node 2, 31 % along its elbow", "none.", false, 24.9720,
        {-495.681, 0.000, 262.818, 0.000, -292.826, 0.000, 0.000, -292.826, 0.000}}, false},
      {"compact Z offset", Shape::Z,
       with(pipe("219.1", "8.18", "304.8", "0.0012"),
            {{"indima", "0.32"}, {"indimb", "1.524"}, {"indimc", "0.32"}, {"dxa", "3.6"}, {"dya", "-7.7"},
             {"dza", "0.9"}, {"dxb", "-1.0"}, {"dyb", "-7.7"}, {"dzb", "-2.7"}}),
       {222.3940, "Node 2 Start", "true arcs over.", true, 142.4278,
        {8409.194, 0.000, -103458.304, 0.000, 26703.767, 0.000, 0.000, 26703.767, 0.000}}, false},
      {"D/t 288 Z offset, 1D elbows", Shape::Z,
       with(pipe("1829", "6.35", "1829", "0.00001"),
            {{"indima", "18.29"}, {"indimb", "7.316"}, {"indimc", "18.29"}, {"dxa", "116.9"}, {"dya", "71.3"},
             {"dza", "249.9"}}),
       {241.9030, "Node 2 Start", "true arcs over.", true, 195.1766,
        {19828.822, -26023.377, -178765.674, -95211.038, 3197678.940, -476055.189, -95211.038, 3197678.940,
         -476055.189}}, true},
      {"D/t 192 six-elbow loop, 1D elbows", Shape::SixEll,
       with(pipe("1219", "6.35", "1219", "0.004986"),
            {{"indima", "50"}, {"indimb", "1.219"}, {"indimc", "9.752"}, {"indimd", "9.752"}, {"indime", "1.219"}}),
       {222.2098, "Node 3 Start", "true arcs over.", true, 198.0098,
        {-21933.701, 0, 0, 0, 118068.120, 95868.716, 0, -118068.120, -95868.716}}, true},
      {"NPS 12 Z offset, 10 ft legs", Shape::Z,
       with(pipe("323.9", "9.53", "457.2", "0.0012"),
            {{"indima", "3.048"}, {"indimb", "3.048"}, {"indimc", "3.048"}, {"dxa", "20"}, {"dya", "10"},
             {"dza", "-15"}}),
       {219.7653, "Node 2, 60 % along its elbow", "highlighted.", true, 264.9070,
        {-45258.075, -4703.691, 62484.398, -7169.745, -121501.505, -14339.490, -7169.745, -121501.505, -14339.490}},
       false},
      {"NPS 24 Z offset, 20 / 10 / 20 ft", Shape::Z,
       with(pipe("610", "9.53", "914.4", "0.0012"),
            {{"indima", "6.096"}, {"indimb", "3.048"}, {"indimc", "6.096"}, {"dxa", "-25"}, {"dya", "15"},
             {"dza", "30"}}),
       {106.4168, "Node 2, 47 % along its elbow", "none.", true, 156.9766,
        {64557.724, -10651.181, -58765.105, -16235.389, 259893.949, -64941.554, -16235.389, 259893.949, -64941.554}},
       false},
  };
  const char* const loadNames[9] = {"fxa", "fya", "fza", "mxa", "mya", "mza", "mxb", "myb", "mzb"};
  // A shown load within half a unit of its last digit of the hand value.
  const auto near = [](const QString& shown, double hand, double unit) {
    return std::abs(kit::Val(shown.trimmed()) - hand) <= unit / 2 + 1e-9 * std::abs(hand);
  };
  const auto expectRecord = [&](const Line& l, const char* way) {
    SCOPED_TRACE(way);
    const Hand& h = l.hand;
    const QString shown = res("arcstr");
    const bool over = QLatin1String(h.verdict) != QLatin1String("none.");
    EXPECT_EQ(shown.toStdString(),
              (kit::Format(h.arcs, " #.000").trimmed() + " MPa, " + h.at + (over ? ", over SA" : "")).toStdString());
    EXPECT_EQ(res("ottflag"), h.verdict);
    EXPECT_EQ(colour("ottflag"), QLatin1String(h.verdict) == QLatin1String("none.") ? 0 : kRedText);
    // The chord table as before, its governing cell the chord model's (an
    // elbow's middle placed by the window's four-digit offsets, to 3e-5).
    double chord = 0;
    for (const char* c : {"strA", "b1start", "b1mid", "b1end", "b2start", "b2mid", "b2end", "b3start", "b3mid",
                          "b3end", "mids", "b4start", "b4mid", "b4end", "b5start", "b5mid", "b5end", "b6start",
                          "b6mid", "b6end", "strB"})
      chord = std::max(chord, kit::Val(res(c)));
    EXPECT_NEAR(chord, h.chord, 3e-5 * h.chord + 0.0005);
    EXPECT_EQ(res("dtnote").contains(QStringLiteral("The chord model's table reads ")), h.apart)
        << res("dtnote").toStdString();
    EXPECT_EQ(res("dtnote").startsWith(QStringLiteral("D/t ")), l.pastD300) << res("dtnote").toStdString();
    if (l.shape == loops::Shape::Z) {
      for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(near(res(loadNames[i]), h.loads[i], 0.1)) << loadNames[i] << " " << res(loadNames[i]).toStdString();
      for (const char* b : {"fxb", "fyb", "fzb"})
        EXPECT_EQ(kit::Val(res(b)), -kit::Val(res(QByteArray(b).replace('b', 'a').constData()))) << b;
    } else {
      // The loops show end A's axial load: the thermal force, and with no
      // friction the net load alike.
      EXPECT_TRUE(near(res("thermal"), h.loads[0], 0.1)) << res("thermal").toStdString();
      EXPECT_TRUE(near(res("netforce"), h.loads[0], 0.1)) << res("netforce").toStdString();
    }
  };
  const datafiles::Record& plp = *datafiles::findRecord(QStringLiteral("plp"));
  for (const Line& l : lines) {
    SCOPED_TRACE(l.name);
    open("si", "804726");
    choose(shapeOption(l.shape));
    for (const Typed& t : l.typed) type(box(t.box), QString::fromLatin1(t.text));
    testkit::resetMessages();
    press(w->Command4);
    ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
    ASSERT_TRUE(results->isVisible());
    expectRecord(l, "the loop window");
    // Its page: the verdict and the loads as shown, each under its model's name.
    const QString page = testkit::pdfText(printed()).simplified();
    EXPECT_TRUE(page.contains(QStringLiteral("governing: ") + res("arcstr"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Overstressed points: ") + res("ottflag"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("ELEMENT STRESSES, CHORD MODEL:"))) << page.toStdString();
    if (l.shape == loops::Shape::Z) {
      EXPECT_TRUE(page.contains(QStringLiteral("END FORCES AND MOMENTS (TRUE ARCS):"))) << page.toStdString();
      EXPECT_TRUE(page.contains(QStringLiteral("End A %1 %2 %3 %4 %5 %6")
                                    .arg(res("fxa"), res("fya"), res("fza"), res("mxa"), res("mya"), res("mza"))))
          << page.toStdString();
    } else {
      EXPECT_TRUE(page.contains(QStringLiteral("END LOADS (TRUE ARCS):"))) << page.toStdString();
      EXPECT_TRUE(page.contains(QStringLiteral("Thermal expansion ") + res("thermal"))) << page.toStdString();
    }
    EXPECT_EQ(page.contains(QStringLiteral("Table D300 Note (1)")), l.pastD300) << page.toStdString();
    if (l.pastD300 && l.shape == loops::Shape::Z) testkit::savePdfPage(printed(), QStringLiteral("loops_report_notes"), 90);
    // The developer view's Execute on the line the window wrote there: its
    // own end loads (to two decimals) and the results window alike.
    press(w->Command1);
    ASSERT_TRUE(solver->isVisible());
    for (QLabel* r : results->findChildren<QLabel*>()) r->setText(QStringLiteral("x"));
    ASSERT_EQ(runSolver({}), QString());
    expectRecord(l, "the developer view");
    // Its boxes show their numbers from the first digit ("72.00787" for a
    // 1829 mm pipe, whose text 72.007874015748 showed as "07874015748").
    for (QLineEdit* b : {solver->diain, solver->bendrad}) {
      EXPECT_TRUE(b->property("kitFitsNumbers").toBool()) << b->objectName().toStdString();
      const QString shown = kit::shownCellText(b);
      EXPECT_TRUE(b->text().startsWith(shown.left(shown.size() - 1))) << shown.toStdString();
    }
    for (int i = 0; i < 6; ++i)
      EXPECT_TRUE(near(kit::control<QLabel>(solver, loadNames[i])->text(), l.hand.loads[i], 0.01))
          << loadNames[i] << " " << kit::control<QLabel>(solver, loadNames[i])->text().toStdString();
    for (int i = 0; i < 3; ++i) {
      const QByteArray b = QByteArray(loadNames[i]).replace('a', 'b');
      EXPECT_TRUE(near(kit::control<QLabel>(solver, b.constData())->text(), -l.hand.loads[i], 0.01)) << b.constData();
      const QByteArray m = QByteArray(loadNames[i + 6]);
      EXPECT_TRUE(near(kit::control<QLabel>(solver, m.constData())->text(), l.hand.loads[i + 6], 0.01))
          << m.constData();
    }
    // The data file read back, executed.
    const QString path = testkit::tempDir() + QStringLiteral("/arcs.plp");
    ASSERT_TRUE(datafiles::saveRecord(plp, path).ok);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    open("eng");
    ASSERT_EQ(datafiles::loadRecord(plp, path), QString());
    testkit::resetMessages();
    press(w->Command4);
    ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
    expectRecord(l, "the data file read back");
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// The developer view reaches the same calculation: the compact Z offset of
// the issue typed there over an NPS 8 offset the window ran is judged on the
// arcs (222.394 over SA 207, where "none." was shown); the compact six-elbow
// loop with end A moved 60.7 mm sideways too; a leg shorter than its two
// elbows' tangents is refused naming the leg.
TEST_F(LoopWindow, DeveloperViewJudgesItsLineOnTheTrueArcsAndRefusesLegsNoElbowsFit) {
  open("si", "804726");
  typeZOffsetMetric();
  executeAndOpenSolver();
  EXPECT_EQ(runSolver({{"xin1", "0.32"}, {"zin2", "-1.524"}, {"xin3", "0.32"}, {"dxa", "3.6"}, {"dya", "-7.7"},
                       {"dza", "0.9"}, {"dxb", "-1.0"}, {"dyb", "-7.7"}, {"dzb", "-2.7"}}),
            QString());
  EXPECT_EQ(res("b1start"), " 142.428");
  EXPECT_NEAR(kit::Val(res("arcstr")), 222.394, 0.002);
  EXPECT_TRUE(res("arcstr").endsWith(QStringLiteral("MPa, Node 2 Start, over SA"))) << res("arcstr").toStdString();
  EXPECT_EQ(res("ottflag"), "true arcs over.");
  // A leg skewed by a millimetre of fit-up (89.986 degrees) is the shape's;
  // by a centimetre (89.857) it is not.
  EXPECT_EQ(runSolver({{"xin2", "0.001"}, {"zin2", "-4"}}), QString());
  const QString skewed = runSolver({{"xin2", "0.01"}});
  EXPECT_TRUE(skewed.contains(QStringLiteral("turns 89.8568 degrees"))) << skewed.toStdString();
  type(solverBox("xin2"), QStringLiteral("0"));
  // Two elbows of R 304.8 mm on a leg of 0.6 m.
  const QString refused = runSolver({{"zin2", "-0.6"}});
  EXPECT_TRUE(refused.contains(QStringLiteral("Leg 2 (0.6 m) is shorter than the straight pipe the elbows at its "
                                              "ends take (0.6096 m")))
      << refused.toStdString();
  ASSERT_NE(solver->focusWidget(), nullptr);
  EXPECT_EQ(solver->focusWidget()->objectName(), "zin2");

  kit::Forms::unloadAll();
  testkit::flushDeletes();
  open("si", "804726");
  choose(w->Opt90loop);
  typeAll({{"india", "610"}, {"inwall", "9.53"}, {"inemod", "203000"}, {"scin", "138"}, {"SHin", "138"},
           {"fcin", "1.0"}, {"basetemp", "20"}, {"Optemp", "120"}, {"Material", "Carbon steel"},
           {"expansion", "0.0012"}, {"infric", "0"}, {"inrad", "915"}, {"indima", "50"}, {"indimb", "0.915"},
           {"indimc", "1.83"}, {"indimd", "1.83"}, {"indime", "0.915"}, {"pwgt", "0"}, {"fwgt", "0"}});
  executeAndOpenSolver();
  EXPECT_EQ(runSolver({{"dya", "60.7"}}), QString());
  EXPECT_NEAR(kit::Val(res("arcstr")), 651.995, 0.003);
  EXPECT_TRUE(res("arcstr").contains(QStringLiteral("MPa, Node 9 End"))) << res("arcstr").toStdString();
}

// A line typed in the developer view is not replaced without a word by the
// input window's next Execute (leg 1 X 7.5 became 6): asked, kept on No,
// replaced on Yes. A release of end A is said beside the end loads, on the
// window and its page; the arcs are solved released too (46.444 MPa, 23 %
// along the first elbow, hand/arcs_of_record.py).
TEST_F(LoopWindow, DeveloperViewKeepsItsTypedLineUnlessToldAndSaysAReleaseOfEndA) {
  open("si", "804726");
  typeZOffsetMetric();
  executeAndOpenSolver();
  type(solverBox("xin1"), QStringLiteral("7.5"));
  testkit::resetMessages();
  testkit::answerNext(kit::MsgAnswer::No);
  press(w->Command4);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages().back().buttons, kit::MsgButtons::YesNo);
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("developer view holds inputs typed there")));
  EXPECT_EQ(solverBox("xin1")->text(), "7.5");
  EXPECT_TRUE(results->isVisible());
  testkit::resetMessages();
  testkit::answerNext(kit::MsgAnswer::Yes);
  press(w->Command4);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(solverBox("xin1")->text(), "6");
  testkit::resetMessages();
  press(w->Command4);  // the window's own boxes again: nothing to ask
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();

  EXPECT_EQ(res("relA"), "");
  testkit::click(solver->Checkmom);
  ASSERT_EQ(runSolver({}), QString());
  EXPECT_TRUE(res("relA").startsWith(QStringLiteral("End A released in moment"))) << res("relA").toStdString();
  for (const char* m : {"mxa", "mya", "mza"}) EXPECT_EQ(kit::Val(res(m)), 0) << m;
  EXPECT_EQ(res("arcstr"), "46.444 MPa, Node 2, 23 % along its elbow");
  const QString page = testkit::pdfText(printed()).simplified();
  EXPECT_TRUE(page.contains(QStringLiteral("End A released in moment"))) << page.toStdString();
  EXPECT_TRUE(page.contains(res("arcstr"))) << page.toStdString();
}

// The solver window's own Execute (developer code) takes the SIFs and the
// guide friction of the run unrounded, not the digits the input and results
// windows show (the set-over loop's b1mid is 47.992 MPa; the four decimals
// of sifi and sifo give 47.991): the same stresses and end loads as the run.
TEST_F(LoopWindow, SolverWindowTakesTheRunsUnroundedSifsAndFriction) {
  open("si", "804726");
  choose(w->Opt45loop);
  typeSetOverSi();
  press(w->Command4);
  ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  const char* const captions[] = {"b1start", "b1mid", "b1end", "b6mid", "strA", "fxa", "netforce"};
  QStringList run;
  for (const char* c : captions) run << res(c);
  EXPECT_EQ(res("b1mid"), " 47.992");
  press(w->Command1);
  ASSERT_TRUE(solver->isVisible());
  for (const char* c : captions) kit::control<QLabel>(results, c)->setText("x");
  press(solver->Command1);
  ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  QStringList again;
  for (const char* c : captions) again << res(c);
  EXPECT_EQ(again, run);
}

// The six-elbow loop of hand/six_elbow_mixed_signs.py as an engineer runs
// it: the developer code typed in the general help window, the loop executed
// (the guided run's growth alone, over SA at elbows 1, 3, 4 and 6), then the
// anchors' movements typed in the developer view ("L   2") and executed. The
// moment at elbow 1's middle has Mx and My of opposite signs: resolved with
// its signs, Node 3 Midpoint is 93.833 MPa, over SA 85 (the split by sizes
// showed 58.630 and "Overstressed points: none."); elbow 3's middle reads
// 71.278 (80.993 by sizes).
TEST_F(LoopWindow, SixElbowLoopWithAnchorsMovedInTheDeveloperViewFailsAtItsElbowMiddles) {
  auto* help = kit::form<mainhelp>();
  help->show();
  testkit::type(help->devcode(), QStringLiteral("804726"));
  testkit::pressKey(help, Qt::Key_Return);
  testkit::flushDeletes();
  ASSERT_FALSE(kit::Forms::isLoaded(QStringLiteral("mainhelp")));
  open("si", nullptr);
  ASSERT_TRUE(w->Command1->isVisible());
  typeSixElbowMetric();
  testkit::resetMessages();
  press(w->Command4);
  ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  ASSERT_TRUE(results->isVisible());
  const std::pair<const char*, const char*> guided[] = {
      {"b1mid", " 168.865"}, {"b2mid", " 43.324"}, {"b3mid", " 98.112"}, {"b1start", " 173.087"}};
  for (const auto& [caption, shown] : guided) EXPECT_EQ(res(caption), shown) << caption;
  EXPECT_EQ(res("allstr"), "85");

  press(w->Command1);  // "L   2"
  ASSERT_TRUE(solver->isVisible());
  EXPECT_EQ(kit::Val(solver->dxa->text()), 240);
  const std::pair<QLineEdit*, const char*> moves[] = {{solver->dxa, "272"}, {solver->dya, "124"},
                                                      {solver->dza, "296"}, {solver->dxb, "372"},
                                                      {solver->dyb, "-164"}, {solver->dzb, "-292"}};
  for (const auto& [b, text] : moves) type(b, QString::fromLatin1(text));
  press(solver->Command1);  // Execute
  ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  press(solver->Command4);  // "Loop in 3"
  ASSERT_TRUE(results->isVisible());
  const std::pair<const char*, const char*> moved[] = {{"b1start", " 77.044"}, {"b1mid", " 93.833"},
                                                       {"b1end", " 79.521"},   {"b3mid", " 71.278"},
                                                       {"b4mid", " 66.270"},   {"b6mid", " 91.293"}};
  for (const auto& [caption, shown] : moved) EXPECT_EQ(res(caption), shown) << caption;
  EXPECT_EQ(colour("b1mid"), kRedText);
  EXPECT_EQ(colour("b6mid"), kRedText);
  EXPECT_EQ(colour("b3mid"), kBlueText);
  EXPECT_EQ(res("ottflag"), "highlighted.");
}

// The developer view's run of its own section or moduli (hand/dev_view_inputs.py):
// the stress pass took the input window's Z and SIFs beside the wall,
// diameter or bend radius solved (a 4.0 mm wall showed 61.704 MPa and
// "none." where the section solved gives 196.986 over SA 85), and the loads
// of Eh = 0.8 Ec unscaled (76.723, "none.", for 95.904 at Ec, B31.3
// 319.3.2). Its results window and page then list its own inputs, never the
// input window's beside its stresses; nothing of it reaches the input window.
TEST_F(LoopWindow, DeveloperRunStressesTheSectionAndModulusItSolvedPictures) {
  open("si", "804726");
  typeSixElbowMetric();
  const struct {
    const char* name;
    std::vector<Typed> edits;
    const char* b1start;
  } cases[] = {
      {"wall 4.0 mm", {{"wtin", "0.15748"}}, " 196.986"},
      {"diameter 6.625 in.", {{"diain", "6.625"}}, " 110.959"},
      {"bend radius 9 in.", {{"bendrad", "9"}}, " 204.820"},
      {"Eh 0.8 Ec, ends +-115 mm", {{"EHin", "23.554171"}, {"dxa", "115"}, {"dxb", "-115"}}, " 95.904"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    executeAndOpenSolver();
    if (HasFatalFailure()) return;
    EXPECT_EQ(results->windowTitle(), "Expansion Loop Results");
    EXPECT_EQ(solver->ecin->text(), "29.442714");
    ASSERT_EQ(runSolver(c.edits).toStdString(), "");
    EXPECT_EQ(res("b1start"), c.b1start);
    EXPECT_EQ(colour("b1start"), kRedText);
    EXPECT_EQ(res("ottflag"), "highlighted.");
    EXPECT_EQ(results->windowTitle(), "Expansion Loop Results - developer view run");
    // The guided run's growth is the input window's: not beside this run.
    EXPECT_EQ(res("expguide"), "");
    EXPECT_EQ(res("expelbow"), "");
  }
  // The page of the last run: its inputs as solved, headed as the developer
  // view's; none of the input window's section, legs or growth, no file.
  const QString pdf = printed();
  testkit::savePdfPage(pdf, QStringLiteral("loops_report_developer_run"), 90);
  const QString text = testkit::pdfText(pdf).simplified();
  for (const char* want : {"INPUT DATA: DEVELOPER VIEW RUN (the solver window's inputs)", "Ec (10^6 psi) 29.442714",
                           "Eh (10^6 psi) 23.554171", "Wall thk (in) 0.322047244094488", "Bend rad (in) 12",
                           "Anchor A 115 0 0", "Anchor B -115 0 0", "1 2.4 0 0 12", "4 12 0 0 12", "7 2.4 0 0 0",
                           "Allow. Stress, Cold 60 MPa", "Fat. Factor 'f' 1.0", "Node 3 95.904",
                           "Weight and friction: the pipe loop window's"})
    EXPECT_TRUE(text.contains(QLatin1String(want))) << want << "\n" << text.toStdString();
  for (const char* absent : {"Outside Dia.", "8.18 mm", "Primary expansion length", "At guide", "240", "Filename"})
    EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
  // The input window keeps its own boxes.
  EXPECT_EQ(box("inwall")->text(), "8.18");
  EXPECT_EQ(box("inemod")->text(), "203000");
  // Its own Execute: its run again, its page.
  press(w->Command4);
  EXPECT_EQ(results->windowTitle(), "Expansion Loop Results");
  EXPECT_EQ(res("b1start"), " 173.087");
  EXPECT_FALSE(res("expguide").isEmpty());
  const QString own = testkit::pdfText(printed()).simplified();
  EXPECT_TRUE(own.contains(QLatin1String("Wall thk. 8.18 mm"))) << own.toStdString();
  EXPECT_FALSE(own.contains(QLatin1String("DEVELOPER VIEW")));
}

// A developer-view line that is not its shape's showed a verdict of another
// line: a zero leg 1 every stress .000 and "none." (the walk added no member),
// a zero last leg dropped the leg before it, a zero middle leg joined legs no
// elbow can join, a bend radius at node 7 dropped leg 7, and the Z offset's
// leg 2 set to 0 a straight 10 m pipe whose ends move 226.7 mm across it as
// "none.". Each is refused naming the leg or node, the cursor in its box, no
// verdict shown.
TEST_F(LoopWindow, DeveloperRunOfALineNotTheShapesIsRefusedNamingTheLeg) {
  const char* const six = "6 Ell. Loop runs through legs 1 to 7, each with a length.";
  const struct {
    const char* name;
    bool zOffset;
    std::vector<Typed> edits;
    const char* focus;
    QString message;
  } cases[] = {
      {"zero leg 1", false, {{"xin1", "0"}}, "xin1", QStringLiteral("Leg 1 has no length: the ") + six},
      {"zero middle leg", false, {{"zin3", "0"}}, "xin3", QStringLiteral("Leg 3 has no length: the ") + six},
      {"zero last leg", false, {{"xin7", "0"}}, "xin7", QStringLiteral("Leg 7 has no length: the ") + six},
      {"bend radius at node 7", false, {{"bendrad7", "12"}}, "bendrad7",
       "Node 7 ends the line of the 6 Ell. Loop: no elbow stands there (bend radius 0)."},
      {"an elbow of 45 degrees", false, {{"xin2", "9.1"}}, "xin2",
       "The elbow at node 1 turns 45.0000 degrees: the 6 Ell. Loop turns 90 degrees there."},
      {"Z offset, zero leg 2", true, {{"zin2", "0"}}, "xin2",
       "Leg 2 has no length: the Z- Offset runs through legs 1 to 3, each with a length."},
      {"Z offset, a fourth leg", true, {{"zin4", "2"}}, "zin4",
       "Leg 4 lies past the last leg of the Z- Offset (leg 3): its stress pass has no point on it."},
  };
  open("si", "804726");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.zOffset) {
      typeZOffsetMetric();
    } else {
      typeSixElbowMetric();
    }
    executeAndOpenSolver();
    if (HasFatalFailure()) return;
    std::vector<Typed> edits = c.edits;
    if (c.zOffset)
      edits.insert(edits.begin(), {{"dxa", "50"}, {"dya", "-80"}, {"dza", "120"}, {"dxb", "-60"}, {"dyb", "90"},
                                   {"dzb", "-30"}});
    EXPECT_EQ(runSolver(edits), c.message);
    EXPECT_FALSE(results->isVisible());
    EXPECT_EQ(solver->focusWidget(), solverBox(c.focus));
    EXPECT_EQ(kit::control<QLabel>(solver, "Label85")->text(), "");
    press(solver->Command4);  // "Loop in 3": the input window's run, no verdict of the refused line
    EXPECT_EQ(results->windowTitle(), "Expansion Loop Results");
    solver->hide();
  }
}

// The same line typed in another orientation (x to z, y to x, z to y), its
// end movements with it, gives the stresses of the window's way point for
// point (hand/dev_view_inputs.py: end B 210.805 over SA 207, end A 204.767;
// turned, the points stood on the shape's fixed axes: largest 204.767,
// "none.").
TEST_F(LoopWindow, DeveloperRunOfATurnedLineGivesTheStressesOfTheWindowsWay) {
  open("si", "804726");
  choose(w->Opt90loop);
  typeAll({{"india", "114.3"}, {"inwall", "6.02"}, {"inemod", "203000"}, {"scin", "138"}, {"SHin", "138"},
           {"fcin", "1.0"}, {"basetemp", "20"}, {"Optemp", "120"}, {"Material", "Carbon steel"},
           {"expansion", "0.0012"}, {"infric", "0"}, {"inrad", "171.45"}, {"indima", "10"}, {"indimb", "0.998"},
           {"indimc", "0.608"}, {"indimd", "2.777"}, {"indime", "0.755"}});
  executeAndOpenSolver();
  if (HasFatalFailure()) return;
  ASSERT_EQ(runSolver({{"dxa", "-36"}, {"dya", "-21"}, {"dza", "-44"}, {"dxb", "-36"}, {"dyb", "-29"}, {"dzb", "57"}})
                .toStdString(),
            "");
  EXPECT_EQ(res("strB"), " 210.805");
  EXPECT_EQ(res("strA"), " 204.767");
  EXPECT_EQ(colour("strB"), kRedText);
  const char* const captions[] = {"strA",    "b1start", "b1mid", "b1end", "b2start", "b2mid", "b2end", "b3start",
                                  "b3mid",   "b3end",   "mids",  "b4start", "b4mid", "b4end", "b5start", "b5mid",
                                  "b5end",   "b6start", "b6mid", "b6end", "strB",  "ottflag"};
  QStringList windowsWay;
  for (const char* c : captions) windowsWay << res(c);
  // Leg n (x, y, z) typed as (y, z, x).
  std::vector<Typed> turned = {{"dxa", "-21"}, {"dya", "-44"}, {"dza", "-36"},
                               {"dxb", "-29"}, {"dyb", "57"},  {"dzb", "-36"}};
  const char* const legs[7][3] = {{"0", "0", "0.998"},  {"0.608", "0", "0"}, {"0", "-2.777", "0"}, {"0", "0", "1.51"},
                                  {"0", "2.777", "0"},  {"-0.608", "0", "0"}, {"0", "0", "0.998"}};
  std::vector<QByteArray> names;
  names.reserve(21);
  for (int n = 0; n < 7; ++n)
    for (int k = 0; k < 3; ++k) {
      names.push_back(QStringLiteral("%1in%2").arg(QChar('x' + k)).arg(n + 1).toLatin1());
      turned.push_back({names.back().constData(), legs[n][k]});
    }
  ASSERT_EQ(runSolver(turned).toStdString(), "");
  QStringList turnedWay;
  for (const char* c : captions) turnedWay << res(c);
  EXPECT_EQ(turnedWay, windowsWay);
  // The chord table's end B is over SA; the true arcs, the verdict, peak at
  // 201.686 MPa at end B (hand/arcs_of_record.py), within it.
  EXPECT_EQ(res("ottflag"), "none.");
  EXPECT_EQ(res("arcstr"), "201.686 MPa, Node 10 End");
  EXPECT_TRUE(res("dtnote").contains(QStringLiteral("its red points are within SA on the true arcs")))
      << res("dtnote").toStdString();
}

// The Z offset's developer run: its results window and page show the end
// movements solved (A 50/-80/120, B -60/90/-30 mm), never the input
// window's (20/-30/15) beside its stresses; the input window keeps its own.
// A run of the input window that no longer stands beside its inputs (one
// changed since) gives the developer run no shape, units or SA: refused.
TEST_F(LoopWindow, DeveloperRunOfTheZOffsetListsItsOwnEndMovements) {
  open("si", "804726");
  typeZOffsetMetric();
  typeAll({{"dxa", "20"}, {"dya", "-30"}, {"dza", "15"}, {"dxb", "-10"}, {"dyb", "25"}, {"dzb", "-5"}});
  executeAndOpenSolver();
  if (HasFatalFailure()) return;
  EXPECT_EQ(res("dxa"), "20");
  ASSERT_EQ(runSolver({{"dxa", "50"}, {"dya", "-80"}, {"dza", "120"}, {"dxb", "-60"}, {"dyb", "90"}, {"dzb", "-30"}})
                .toStdString(),
            "");
  const std::pair<const char*, const char*> shown[] = {{"dxa", "50"},  {"dya", "-80"}, {"dza", "120"},
                                                       {"dxb", "-60"}, {"dyb", "90"},  {"dzb", "-30"}};
  for (const auto& [caption, text] : shown) EXPECT_EQ(res(caption), text) << caption;
  const QString text = testkit::pdfText(printed()).simplified();
  for (const char* want : {"DEVELOPER VIEW RUN", "Anchor A 50 -80 120", "Anchor B -60 90 -30", "dZ mm",
                           "1 6 0 0 12", "2 0 0 -4 12", "3 6 0 0 0"})
    EXPECT_TRUE(text.contains(QLatin1String(want))) << want << "\n" << text.toStdString();
  for (const char* absent : {"Anchor A 20", "Weight and friction"})
    EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
  EXPECT_EQ(box("dxa")->text(), "20");
  EXPECT_EQ(box("dza")->text(), "15");
  // The input window's anchor A moved but not executed: that run no longer
  // stands beside its inputs.
  type(box("dxa"), "21");
  EXPECT_EQ(runSolver({}).toStdString(),
            "The pipe loop window has no run of its inputs as they stand: press its Execute first (the stress pass "
            "takes that run's shape, units and allowable SA).");
  press(w->Command4);
  EXPECT_EQ(runSolver({}).toStdString(), "");
  EXPECT_EQ(res("dxa"), "21");
}

// The band of an anchor's movement follows the units option: 1,000 mm is
// 39.37 in. in English units.
TEST_F(LoopWindow, AnchorMovementBandInEnglishUnits) {
  open("eng");
  choose(w->Optzloop);
  typeGolden(loops::Shape::Z);
  type(box("dyb"), "50");
  testkit::resetMessages();
  press(w->Command4);
  EXPECT_EQ(lastMessage(), "Fatal Error - Anchor B dY: value out of range (-39.37 <= value <= 39.37 in.).");
  EXPECT_FALSE(results->isVisible());
  EXPECT_EQ(w->focusWidget(), box("dyb"));
  // Each printed limit typed back is taken (1,000 mm is 39.37008 in.).
  for (const char* limit : {"-39.37", "39.37", "-39"}) {
    SCOPED_TRACE(limit);
    type(box("dyb"), QString::fromLatin1(limit));
    testkit::resetMessages();
    press(w->Command4);
    EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
    EXPECT_TRUE(results->isVisible());
  }
}

// A loop ran with 1,380 MPa allowables (138 typed ten times over): Sc and Sh
// are code allowables, refused past 380 MPa naming the box, as is a
// creep-range 60 MPa typed 600; 333 MPa (EN 13480's super duplex), 5 ksi
// (34.5 MPa) and the top itself are calculated.
TEST_F(LoopWindow, AllowablesTenTimesOverAreRefusedInSi) {
  open("si");
  choose(w->Opt45loop);
  const struct {
    const char* box;
    const char* text;
    const char* message;
  } cases[] = {
      {"SHin", "1380", "Fatal Error - Allow. Stress, Hot: value out of range (1 <= value <= 380 MPa)."},
      {"scin", "1380", "Fatal Error - Allow. Stress, Cold: value out of range (1 <= value <= 380 MPa)."},
      {"SHin", "600", "Fatal Error - Allow. Stress, Hot: value out of range (1 <= value <= 380 MPa)."},
      {"SHin", "333", ""}, {"scin", "333", ""}, {"SHin", "34.5", ""}, {"scin", "380", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " = " + c.text);
    typeSetOverSi();
    type(box(c.box), QString::fromLatin1(c.text));
    expectRun(c.box, c.message);
  }
}

// The SI set-over loop (219.1 x 8.18 mm carbon steel). A steel modulus typed
// in GPa into the MPa box (203 for 203,000) gave stresses a thousandth of
// real and no overstressed point; it and the other slips of a real modulus
// or density that no real pipe has are refused naming the box, and the real
// values (203,000 MPa, aluminium's 69,000, 0 for no weight, a gas) are
// calculated: B31.3 loops are of metallic pipe.
TEST_F(LoopWindow, ModulusAndDensitySlipsAreRefusedNamingTheBoxInSi) {
  open("si");
  choose(w->Opt45loop);
  const char* const modulus = "Fatal Error - Young's mod.: value out of range (45000 <= value <= 450000 MPa).";
  const char* const pipe = "Fatal Error - Pipe Mass: value out of range (0, or 900 <= value <= 20000 kg/m3).";
  const char* const insulation = "Fatal Error - Insulation Mass: value out of range (0, or 10 <= value <= 2500 kg/m3).";
  const char* const cladding = "Fatal Error - Cladding Mass: value out of range (0, or 900 <= value <= 12000 kg/m3).";
  const char* const fluid = "Fatal Error - Fluid Mass: value out of range (0 <= value <= 14000 kg/m3).";
  const struct {
    const char* box;
    const char* text;
    const char* message;  // "" where the loop is calculated
  } cases[] = {
      {"inemod", "203", modulus},      {"inemod", "2030", modulus},   {"inemod", "20300", modulus},
      {"inemod", "2030000", modulus},  {"inemod", "203000", ""},      {"inemod", "69000", ""},
      {"pwgt", "7.85", pipe},          {"pwgt", "785", pipe},         {"pwgt", "78500", pipe},
      {"pwgt", "0", ""},               {"pwgt", "4500", ""},          {"iwgt", "0.14", insulation},
      {"iwgt", "14000", insulation},   {"iwgt", "0", ""},             {"cwgt", "2.7", cladding},
      {"cwgt", "270", cladding},       {"cwgt", "27000", cladding},   {"cwgt", "0", ""},
      {"fwgt", "1000000", fluid},      {"fwgt", "1.0", ""},           {"fwgt", "0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " = " + c.text);
    typeSetOverSi();
    type(box(c.box), QString::fromLatin1(c.text));
    expectRun(c.box, c.message);
  }
  // 203,000 MPa gives the set-over loop's stresses (as typed in the test above).
  type(box("inemod"), QStringLiteral("203000"));
  press(w->Command4);
  ASSERT_TRUE(results->isVisible());
  EXPECT_EQ(res("b2start"), " 14.568");
}

// English: the golden loop's 29.5 x 10^6 psi typed a tenth (2.95) or as
// psi / 1000 (29500) is refused; its densities as gravities and a tenth too.
TEST_F(LoopWindow, ModulusAndDensitySlipsAreRefusedNamingTheBoxInEnglish) {
  open("eng");
  const char* const modulus = "Fatal Error - Young's mod.: value out of range (6.52671 <= value <= 65.2671 x 10^6 psi).";
  const char* const pipe = "Fatal Error - Pipe Mass: value out of range (0, or 56.1852 <= value <= 1248.55 lb/ft3).";
  const struct {
    const char* box;
    const char* text;
    const char* message;
  } cases[] = {
      {"inemod", "2.95", modulus}, {"inemod", "29500", modulus}, {"inemod", "10", ""},
      {"pwgt", "7.85", pipe},      {"pwgt", "49", pipe},         {"pwgt", "59", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " = " + c.text);
    choose(w->Optflatloop);
    typeGolden(loops::Shape::Flat);
    type(box(c.box), QString::fromLatin1(c.text));
    expectRun(c.box, c.message);
  }
}

// The rows of the pipe and weights of the worked loops, SI and English.
const testkit::SlipRow kLoopPipeSlipsSi[] = {
    {"india", testkit::kTenth | testkit::kTenTimes, "21.9 mm tube; 2.2 m water mains; no pipe of 219 m"},
    {"inwall", testkit::kTenth | testkit::kTenTimes, "0.8 mm tube; 82 mm heavy wall; 8.2 m is more than half the diameter"},
    {"inemod", testkit::kNowhere, "metals 45 to 450 GPa"},
    {"scin", testkit::kTenth, "13.8 MPa: allowables in the creep range near 815 C"},
    {"SHin", testkit::kTenth, "13.8 MPa: allowables in the creep range near 815 C"},
    {"fcin", testkit::kNowhere, "B31.3 f from 0.15 to 1.2"},
    {"basetemp", testkit::kTenth | testkit::kTenTimes, "2 C, 200 C"},
    {"Optemp", testkit::kTenth, "12 C; no metallic pipe runs at 1,200 C"},
    {"expansion", testkit::kTenth | testkit::kTenTimes, "0.00012 for a few degrees; 0.012 austenitic near 700 C"},
    {"infric", testkit::kTenth, "0.03 PTFE on stainless"},
    {"inrad", testkit::kTenTimes, "3 m: a 14D bend; no elbow of 30 mm radius on 219 mm pipe"},
};
const testkit::SlipRow kLoopPipeSlipsEng[] = {
    {"india", testkit::kTenth | testkit::kTenTimes, "0.86 in. NPS 1/2; 86 in. water mains; no pipe of 719 ft"},
    {"inwall", testkit::kTenth | testkit::kTenTimes, "0.032 in. tube; 3.2 in. heavy wall; 322 in. is more than half the diameter"},
    {"inemod", testkit::kNowhere, "metals 6.5 to 65 x 10^6 psi"},
    {"scin", testkit::kTenth, "2,000 psi: allowables in the creep range near 1,500 F"},
    {"SHin", testkit::kTenth, "2,000 psi: allowables in the creep range near 1,500 F"},
    {"fcin", testkit::kNowhere, "B31.3 f from 0.15 to 1.2"},
    {"basetemp", testkit::kTenth | testkit::kTenTimes, "7 F winter erection; 700 F"},
    {"Optemp", testkit::kTenth, "23 F; no metallic pipe runs at 2,300 F"},
    {"expansion", testkit::kTenth | testkit::kTenTimes, "0.000186 for a few degrees; 0.0186 nickel alloys near 1,000 C"},
    {"infric", testkit::kTenth, "0.03 PTFE on stainless"},
    {"inrad", testkit::kTenTimes, "120 in.: a 14D bend; no elbow of 1.2 in. radius on 8.625 in. pipe"},
};
const testkit::SlipRow kLoopWeightSlipsSi[] = {
    {"pwgt", testkit::kNowhere, "pipe materials 900 to 20,000 kg/m3"},
    {"fwgt", testkit::kTenth | testkit::kTenTimes, "100 kg/m3 a dense gas; 10,000 kg/m3 liquid lead-bismuth"},
    {"iwgt", testkit::kTenth | testkit::kTenTimes, "14 kg/m3 glass wool; 1,400 kg/m3 fireproofing"},
    {"ithk", testkit::kTenth | testkit::kTenTimes, "5 mm; 500 mm"},
    {"cwgt", testkit::kNowhere, "cladding 900 to 12,000 kg/m3"},
    {"cthk", testkit::kTenth | testkit::kTenTimes, "0.1 mm foil; 10 mm lead sheet"},
};
const testkit::SlipRow kLoopWeightSlipsEng[] = {
    {"pwgt", testkit::kNowhere, "pipe materials 56 to 1,249 lb/ft3"},
    {"fwgt", testkit::kTenth | testkit::kTenTimes, "6.24 lb/ft3 a dense gas; 624 lb/ft3 liquid lead-bismuth"},
    {"iwgt", testkit::kTenth | testkit::kTenTimes, "1.1 lb/ft3 glass wool; 110 lb/ft3 fireproofing"},
    {"ithk", testkit::kTenth | testkit::kTenTimes, "0.2 in.; 20 in."},
    {"cwgt", testkit::kNowhere, "cladding 56 to 749 lb/ft3"},
    {"cthk", testkit::kTenth | testkit::kTenTimes, "0.004 in. foil; 0.4 in. lead sheet"},
};

// Every numeric box of the SI set-over loop typed at a tenth, ten times and a
// thousand times its worked value: where no real design lies the slip is
// refused naming the box; where one does, the box's band takes it.
TEST_F(LoopWindow, SlipsOfTheSiWorkedCaseAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  open("si");
  choose(w->Opt45loop);
  std::vector<SlipRow> rows(std::begin(kLoopPipeSlipsSi), std::end(kLoopPipeSlipsSi));
  for (const SlipRow& r : {SlipRow{"indima", kTenth | kTenTimes, "5 m, 500 m legs", "'a'"},
                           {"indimb", kTenTimes, "30 m; 0.3 m is shorter than its bend radius", "'b'"},
                           {"indimc", kTenth | kTenTimes, "0.5 m holds its two 45 degree bends; 50 m", "'c'"},
                           {"indimd", kTenTimes, "40 m; 0.4 m is shorter than its two 45 degree bends", "'d'"},
                           {"indime", kTenTimes, "25 m; 0.25 m is shorter than its bend radius", "'e'"}})
    rows.push_back(r);
  rows.insert(rows.end(), std::begin(kLoopWeightSlipsSi), std::end(kLoopWeightSlipsSi));
  // A typed temperature voids the expansion: the user types it again.
  const auto execute = [this] {
    if (w->expansion->text().trimmed().isEmpty()) type(w->expansion, QStringLiteral("0.0012"));
    press(w->Command4);
  };
  {
    const testkit::SlipCase slips{w, true, [this] { typeSetOverSi(); }, execute};
    testkit::checkSlips(slips, rows);
  }
}

// The other worked cases of the input window, each typed whole and its
// numeric boxes slipped as above: the English six-elbow golden loop, the flat
// loop in SI (no leg e) and the Z offset in both systems (end displacements
// instead of weights).
struct LoopSlipCase {
  const char* name;
  const char* units;
  loops::Shape shape;
  std::vector<Typed> typed;
  const char* expansion;  // retyped where a typed temperature voided it
  std::vector<testkit::SlipRow> rows;
};

TEST_F(LoopWindow, SlipsOfTheOtherShapesAndEnglishWorkedCasesAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  const Typed pipeSi[] = {{"india", "219.1"}, {"inwall", "8.18"}, {"inemod", "203000"}, {"scin", "138"},
                          {"SHin", "138"},    {"fcin", "1.0"},    {"basetemp", "20"},    {"Optemp", "120"},
                          {"Material", "Carbon steel"}, {"expansion", "0.0012"}, {"infric", "0.3"},
                          {"inrad", "304.8"}};
  std::vector<Typed> goldenEng(std::begin(kGoldenPipe), std::end(kGoldenPipe));
  std::vector<Typed> sixEll = goldenEng;
  for (const Typed& t : {Typed{"indima", "150"}, {"indimb", "10"}, {"indimc", "6"}, {"indimd", "15"}, {"indime", "8"}})
    sixEll.push_back(t);
  sixEll.insert(sixEll.end(), std::begin(kWeights), std::end(kWeights));
  std::vector<Typed> flatSi(std::begin(pipeSi), std::end(pipeSi));
  for (const Typed& t : {Typed{"indima", "50"}, {"indimb", "3"}, {"indimc", "5"}, {"indimd", "4"}, {"pwgt", "7850"},
                         {"fwgt", "1000"}, {"iwgt", "140"}, {"ithk", "50"}, {"cwgt", "2700"}, {"cthk", "1"}})
    flatSi.push_back(t);
  std::vector<Typed> zSi(std::begin(pipeSi), std::end(pipeSi));
  for (const Typed& t : {Typed{"indima", "3.1"}, {"indimb", "3"}, {"indimc", "5"}, {"dyb", "80"}}) zSi.push_back(t);
  std::vector<Typed> zEng = goldenEng;
  for (const Typed& t : {Typed{"indima", "30"}, {"indimb", "15"}, {"indimc", "30"}, {"dxa", "2"}, {"dyb", "-0.5"}})
    zEng.push_back(t);

  // The pipe's rows of each unit system.
  const auto rowsOf = [](std::span<const SlipRow> r) { return std::vector<SlipRow>(r.begin(), r.end()); };
  const auto join = [](std::vector<SlipRow> a, const std::vector<SlipRow>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const LoopSlipCase cases[] = {
      {"English six elbows", "eng", loops::Shape::SixEll, sixEll, "0.00186",
       join(join(rowsOf(kLoopPipeSlipsEng),
                 {{"indima", kTenth | kTenTimes, "15 ft, 1,500 ft legs", "'a'"},
                  {"indimb", kTenth | kTenTimes, "1 ft holds its bend; 100 ft", "'b'"},
                  {"indimc", kTenTimes, "60 ft; 0.6 ft is shorter than its two bends", "'c'"},
                  {"indimd", kTenTimes, "150 ft; 1.5 ft is shorter than its two bends", "'d'"},
                  {"indime", kTenTimes, "80 ft; 0.8 ft is shorter than its bend radius", "'e'"}}),
            rowsOf(kLoopWeightSlipsEng))},
      {"SI flat", "si", loops::Shape::Flat, flatSi, "0.0012",
       join(join(rowsOf(kLoopPipeSlipsSi),
                 {{"indima", kTenth | kTenTimes, "5 m, 500 m legs", "'a'"},
                  {"indimb", kTenTimes, "30 m; 0.3 m is shorter than its two bends", "'b'"},
                  {"indimc", kTenTimes, "50 m; 0.5 m is shorter than its two bends", "'c'"},
                  {"indimd", kTenth | kTenTimes, "0.4 m holds its half of the bends; 40 m", "'d'"}}),
            rowsOf(kLoopWeightSlipsSi))},
      {"SI Z offset", "si", loops::Shape::Z, zSi, "0.0012",
       join(rowsOf(kLoopPipeSlipsSi),
            {{"indima", kTenth | kTenTimes, "0.31 m holds its bend; 31 m", "'a'"},
             {"indimb", kTenTimes, "30 m; 0.3 m is shorter than its two bends", "'b'"},
             {"indimc", kTenth | kTenTimes, "0.5 m holds its bend; 50 m", "'c'"},
             {"dyb", kTenth | kTenTimes, "8 mm; 800 mm settlement or a header's growth; no anchor moves 80 m"}})},
      {"English Z offset", "eng", loops::Shape::Z, zEng, "0.00186",
       join(rowsOf(kLoopPipeSlipsEng),
            {{"indima", kTenth | kTenTimes, "3 ft holds its bend; 300 ft", "'a'"},
             {"indimb", kTenTimes, "150 ft; 1.5 ft is shorter than its two bends", "'b'"},
             {"indimc", kTenth | kTenTimes, "3 ft holds its bend; 300 ft", "'c'"},
             {"dxa", kTenth | kTenTimes, "0.2 in.; 20 in."},
             {"dyb", kTenth | kTenTimes, "-0.05 in.; -5 in."}})},
  };
  for (const LoopSlipCase& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.units);
    choose(shapeOption(c.shape));
    const auto typeWorked = [this, &c] {
      for (const Typed& t : c.typed) type(box(t.box), QString::fromLatin1(t.text));
    };
    const auto execute = [this, &c] {
      if (w->expansion->text().trimmed().isEmpty()) type(w->expansion, QString::fromLatin1(c.expansion));
      press(w->Command4);
    };
    {
      const testkit::SlipCase slips{w, QLatin1String(c.units) == QLatin1String("si"), typeWorked, execute};
      testkit::checkSlips(slips, c.rows);
    }
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// The SI flat loop (219.1 x 8.18 mm) with creep-range allowables, Sc = Sh =
// 60 MPa: over its allowable range, "Overstressed points: highlighted.",
// which an allowable typed ten times over hid. Either typed ten times over
// is refused naming the box (no table lists an allowable above 380 MPa); a
// tenth, 6 MPa, is a real allowable near 815 C and is taken.
TEST_F(LoopWindow, ACreepRangeHotAllowableTypedTenTimesOverIsRefused) {
  using namespace testkit;
  const Typed flatSi[] = {{"india", "219.1"}, {"inwall", "8.18"}, {"inemod", "203000"}, {"scin", "60"},
                          {"SHin", "60"},     {"fcin", "1.0"},    {"basetemp", "20"},    {"Optemp", "120"},
                          {"Material", "Carbon steel"}, {"expansion", "0.0012"}, {"infric", "0.3"},
                          {"inrad", "304.8"}, {"indima", "50"},  {"indimb", "3"},      {"indimc", "5"},
                          {"indimd", "4"},    {"pwgt", "7850"},   {"fwgt", "1000"},     {"iwgt", "140"},
                          {"ithk", "50"},     {"cwgt", "2700"},   {"cthk", "1"}};
  open("si");
  choose(w->Optflatloop);
  const auto typeWorked = [this, &flatSi] {
    for (const Typed& t : flatSi) type(box(t.box), QString::fromLatin1(t.text));
  };
  const auto execute = [this] {
    if (w->expansion->text().trimmed().isEmpty()) type(w->expansion, QStringLiteral("0.0012"));
    press(w->Command4);
  };
  typeWorked();
  testkit::resetMessages();
  execute();
  ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  ASSERT_TRUE(results->isVisible());
  EXPECT_EQ(res("ottflag"), "highlighted.");
  std::vector<SlipRow> rows(std::begin(kLoopPipeSlipsSi), std::end(kLoopPipeSlipsSi));
  for (SlipRow& r : rows)
    for (const char* s : {"scin", "SHin"})
      if (QLatin1String(r.field) == QLatin1String(s)) r = {s, kTenth, "6 MPa: allowables near 815 C; none of 600 MPa"};
  for (const SlipRow& r : {SlipRow{"indima", kTenth | kTenTimes, "5 m, 500 m legs", "'a'"},
                           {"indimb", kTenTimes, "30 m; 0.3 m is shorter than its two bends", "'b'"},
                           {"indimc", kTenTimes, "50 m; 0.5 m is shorter than its two bends", "'c'"},
                           {"indimd", kTenth | kTenTimes, "0.4 m holds its half of the bends; 40 m", "'d'"}})
    rows.push_back(r);
  rows.insert(rows.end(), std::begin(kLoopWeightSlipsSi), std::end(kLoopWeightSlipsSi));
  {
    const testkit::SlipCase slips{w, true, typeWorked, execute};
    testkit::checkSlips(slips, rows);
  }
}

// The developer window's boxes as the English golden runs write them (moduli,
// diameter, wall and radii in its fixed units, legs in m, end displacements
// in mm), each slipped: the six-elbow loop, and the Z offset with its anchors
// moved.
TEST_F(LoopWindow, SlipsOfTheDeveloperWindowAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  const struct {
    const char* name;
    loops::Shape shape;
    std::vector<Typed> moved;
  } runs[] = {{"six elbows", loops::Shape::SixEll, {}},
              {"Z offset", loops::Shape::Z, {{"dxa", "2"}, {"dyb", "-0.5"}}}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.name);
    open("eng", "804726");
    choose(shapeOption(run.shape));
    typeGolden(run.shape);
    for (const Typed& t : run.moved) type(box(t.box), QString::fromLatin1(t.text));
    testkit::resetMessages();
    press(w->Command4);
    ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
    press(w->Command1);
    ASSERT_TRUE(solver->isVisible());
    std::vector<std::pair<QLineEdit*, QString>> worked;
    for (QLineEdit* f : solver->findChildren<QLineEdit*>()) worked.emplace_back(f, f->text());
    EXPECT_EQ(kit::Val(solver->dyb->text()) != 0, !run.moved.empty()) << solver->dyb->text().toStdString();
    std::vector<SlipRow> rows = {
        {"ecin", kNowhere, "metals 6.5 to 65 x 10^6 psi"},
        {"EHin", kNowhere, "metals 6.5 to 65 x 10^6 psi"},
        {"Poisin", kNowhere, "metals 0.21 to 0.44; no pipe metal of 0.03 or 3"},
        {"exrin", kTenth | kTenTimes, "0.19 mm/m for a few degrees; 19 mm/m nickel alloys near 1,000 C"},
        {"diain", kTenth | kTenTimes, "0.86 in. NPS 1/2; 86 in. water mains; no pipe of 719 ft"},
        {"wtin", kTenth | kTenTimes, "0.032 in. tube; 3.2 in. heavy wall; 322 in. is more than half the diameter",
         "The wall must"},
        {"bendrad", kTenTimes, "120 in.: a 14D bend; 1.2 in. is less than half the diameter, 1,000 ft no bend"},
    };
    // The node table: node numbers 1 to 7 name the rows; legs in m; bend
    // radii in in., 0 where a node has no bend; the anchors' movements.
    std::vector<QByteArray> names;
    names.reserve(7 * 5 + 6);
    const auto add = [&](const QLineEdit* f, unsigned realAt, const char* real) {
      if (kit::Val(f->text()) == 0) return;
      names.push_back(f->objectName().toLatin1());
      rows.push_back({names.back().constData(), realAt, real});
    };
    for (int n = 0; n < 7; ++n) {
      add(kit::control<QLineEdit>(solver, QStringLiteral("n%1").arg(n + 1).toLatin1().constData()), kNowhere,
          "the table's nodes are 1 to 7");
      for (const QLineEdit* leg : {solver->xin[n], solver->yin[n], solver->zin[n]})
        add(leg, kTenth | kTenTimes, "legs of 0.3 to 460 m; none of 3 km");
      add(solver->bendradN[n], kTenTimes, "120 in.: a 14D bend; 1.2 in. is less than half the diameter");
    }
    for (const QLineEdit* d : {solver->dxa, solver->dya, solver->dza, solver->dxb, solver->dyb, solver->dzb})
      add(d, kTenth | kTenTimes, "5 mm; 508 mm settlement or a header's growth; no anchor moves 51 m");
    const auto typeWorked = [this, &worked] {
      for (const auto& [f, text] : worked)
        if (f->text() != text) type(f, text);
    };
    {
      const testkit::SlipCase slips{solver, true, typeWorked, [this] { press(solver->Command1); }};
      testkit::checkSlips(slips, rows);
    }
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// ---- the developer window ----

TEST_F(LoopWindow, DeveloperWindowRepeatsTheRunAndRefusesUndefinedInputsPictures) {
  openSolverOnGolden();
  if (HasFatalFailure()) return;
  auto lbl = [this](const char* n) { return kit::control<QLabel>(solver, n)->text(); };
  EXPECT_EQ(lbl("thisnode"), "8");
  EXPECT_EQ(lbl("Label38"), " 90.0000");
  EXPECT_EQ(lbl("Label85"), "end reached");
  // End loads the true arcs' (hand/arcs_of_record.py, golden(); the chord
  // model's 9752.65 in register 17).
  EXPECT_EQ(lbl("mya"), "10045.61");
  const QString b3end = res("b3end"), store17 = lbl("store17");
  testkit::savePng(solver, "loops_loopin2_six_elbow");
  EXPECT_TRUE(testkit::cutOffLabels(solver).isEmpty()) << testkit::cutOffLabels(solver).join(", ").toStdString();
  // Execute again without an edit: the same solution.
  kit::control<QLabel>(results, "b3end")->setText("x");
  press(solver->Command1);
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  EXPECT_EQ(res("b3end"), b3end);
  EXPECT_EQ(lbl("store17"), store17);
  // "Clear" and "Dummy vals" do nothing.
  press(solver->Command3);
  press(solver->Dummy);
  EXPECT_EQ(solver->ecin->text(), "29.5");
  EXPECT_EQ(lbl("store17"), store17);
  // A line of two legs: end B repeats node 2; nodes 3 to 7 of the earlier
  // run went with the edit and stay empty.
  ASSERT_FALSE(lbl("s5").isEmpty());
  type(solver->xin[2], "0");
  type(solver->yin[2], "0");
  type(solver->zin[2], "0");
  press(solver->Command1);
  EXPECT_EQ(lbl("sb"), lbl("s2"));
  EXPECT_EQ(lbl("s5"), "");
  // Inputs with no defined result: a message, nothing written.
  struct Bad {
    QLineEdit* box;
    const char* text;
  };
  const Bad bad[] = {{solver->dxa, "abc"}, {solver->dyb, "-"}, {solver->ecin, "0"}, {solver->wtin, "5"},
                     {solver->diain, "0"}};
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.text);
    const QString before = lbl("fxa");
    const QString keep = b.box->text();
    testkit::resetMessages();
    type(b.box, QString::fromLatin1(b.text));
    kit::control<QLabel>(solver, "fxa")->setText("mark");
    press(solver->Command1);
    ASSERT_FALSE(testkit::messages().empty());
    EXPECT_EQ(lbl("fxa"), "mark");
    type(b.box, keep);
    kit::control<QLabel>(solver, "fxa")->setText(before);
  }
  press(solver->Command2);  // Hide me
  EXPECT_FALSE(solver->isVisible());
  press(w->Command1);
  EXPECT_TRUE(solver->isVisible());
}

// The developer window's tightened boxes still take every real value: pipe
// metals' Poisson's ratios, NPS 1/2 to a 4 m main, a short-radius elbow of
// the golden NPS 8 (8 in.) to a 40D field bend; a bend radius of half the
// diameter or less (no intrados), an anchor moved more than 1,000 mm and a
// node number off the table are refused naming the box, the cursor in it.
TEST_F(LoopWindow, DeveloperWindowTakesRealExtremesAndRefusesBendsWithNoIntrados) {
  openSolverOnGolden();
  if (HasFatalFailure()) return;
  const struct {
    QLineEdit* box;
    const char* text;
    const char* message;  // "" where the band takes it
  } cases[] = {
      {solver->Poisin, "0.21", ""},  // grey cast iron
      {solver->Poisin, "0.44", ""},  // lead
      {solver->Poisin, "0.03", "Fatal Error - Poisson's ratio: value out of range (0.2 <= value <= 0.5)."},
      {solver->diain, "0.84", ""},   // NPS 1/2
      {solver->diain, "60", ""},     // NPS 60
      {solver->diain, "157", ""},    // a 4 m main
      {solver->diain, "8625", "Fatal Error - Diameter (in): value out of range (0.0393701 <= value <= 196.85 in.)."},
      {solver->bendrad, "8", ""},    // B16.9 short radius, NPS 8
      {solver->bendrad, "1930", ""}, // a 40D field bend of NPS 48
      {solver->bendrad, "4",
       "Fatal Error - Bend rad (in): the bend radius must be more than half the diameter."},
      {solver->bendrad, "12000", "Fatal Error - Bend rad (in): value out of range (0 <= value <= 1968.5 in.)."},
      {solver->bendradN[1], "4",
       "Fatal Error - To node 2 Bend rad.(in): the bend radius must be more than half the diameter."},
      {solver->dxa, "1000.5", "Fatal Error - Displ. end A X dir: value out of range (-1000 <= value <= 1000 mm)."},
      // The "(m)" over the columns is the legs' unit, not the displacements'.
      {solver->dzb, "1000.5", "Fatal Error - Displ. end B Z dir: value out of range (-1000 <= value <= 1000 mm)."},
      {solver->yin[0], "1e6", "Fatal Error - To node 1 Y dir (m): value out of range (-1000 <= value <= 1000 m)."},
      {kit::control<QLineEdit>(solver, "n3"), "30",
       "Fatal Error - To node 3 Node: value out of range (1 <= value <= 7)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box->objectName().toStdString() + " = " + c.text);
    const QString keep = c.box->text();
    type(c.box, QString::fromLatin1(c.text));
    if (*c.message) {
      testkit::resetMessages();
      press(solver->Command1);
      EXPECT_EQ(lastMessage().toStdString(), c.message);
      EXPECT_EQ(solver->focusWidget(), c.box);
    } else {
      const auto refused = kit::checkFieldRange(c.box, true);
      EXPECT_FALSE(refused.has_value()) << refused->message.toStdString();
    }
    type(c.box, keep);
  }
  // The worked run again: nothing left refused.
  testkit::resetMessages();
  press(solver->Command1);
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
}

// In the developer window, an edit (a typed value, "Mom rel end A ?") closes
// the run of other inputs: the results window and this window's end loads,
// node stresses and registers go until the next Execute.
TEST_F(LoopWindow, DeveloperWindowEditsCloseTheResults) {
  openSolverOnGolden();
  if (HasFatalFailure()) return;
  auto lbl = [this](const char* n) { return kit::control<QLabel>(solver, n)->text(); };
  const char* const shownByARun[] = {"fxa", "mya", "sa", "s2", "sb", "store17", "Label85", "thisnode"};
  const auto expectClosed = [&] {
    EXPECT_FALSE(results->isVisible());
    for (const char* l : shownByARun) EXPECT_EQ(lbl(l), "") << l;
  };
  const auto expectShown = [&] {
    EXPECT_TRUE(results->isVisible());
    for (const char* l : shownByARun) EXPECT_NE(lbl(l), "") << l;
  };
  expectShown();
  const QString s2 = lbl("s2");
  testkit::click(solver->Checkmom);
  expectClosed();
  press(solver->Command1);
  press(solver->Command4);  // "Loop in 3"
  expectShown();
  // Released at end A, node 2 carries another stress.
  EXPECT_NE(lbl("s2"), s2);
  type(solver->wtin, "0.5");
  expectClosed();
  press(solver->Command1);
  press(solver->Command4);
  expectShown();
  // The input window's own Execute writes these boxes: no edit of the user's.
  // Its run is of its own inputs, fixed at both ends as its data file says,
  // whatever the developer ticked.
  ASSERT_EQ(solver->Checkmom->value(), 1);
  press(w->Command4);
  expectShown();
  EXPECT_EQ(lbl("s2"), s2);
}

// A wall refused for its band is not shown in the weights table as though it
// were taken; one in its band is.
TEST_F(LoopWindow, WeightsTableShowsOnlyAWallInItsBand) {
  open("eng");
  choose(w->Optflatloop);
  typeGolden(loops::Shape::Flat);
  EXPECT_EQ(w->Label63->text(), "0.322");
  QLineEdit* wall = box("inwall");
  wall->setFocus();
  wall->selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("1e308"));
  QTest::keyClick(wall, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w->Label63->text(), "");
  testkit::resetMessages();
  press(w->Command4);
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_TRUE(lastMessage().startsWith("Fatal Error - Wall thk.: ")) << lastMessage().toStdString();
  EXPECT_EQ(w->Label63->text(), "");
  type(wall, "0.375");
  EXPECT_EQ(w->Label63->text(), "0.375");
}

// ---- the report ----

TEST_F(LoopWindow, ReportPerShapeInOrderPictures) {
  open("eng");
  struct Case {
    loops::Shape shape;
    std::vector<QString> want;
    std::vector<QString> absent;
  };
  const Case cases[] = {
      {loops::Shape::SixEll,
       {"PIPE LOOP FORCES, DISPLACEMENTS AND STRESSES, 6 x 90 Deg. ELBOWS", "INPUT DATA:", "PROPERTIES:",
        "WEIGHT LOADS:", "GEOMETRY:", "e (5 to 6)", "RESULTS:", "Allowable Stress Range SA =", "True arcs, governing:",
        "ELEMENT STRESSES, CHORD MODEL:", "Stresses are calculated at three points on each elbow centreline.",
        "END LOADS (TRUE ARCS):", "Node 2",
        "DISPLACEMENTS:", "Node 10", "Anchor loads may be balanced", "End"},
       {"IMPOSED DISPLACEMENTS:", "END FORCES AND MOMENTS (TRUE ARCS):"}},
      {loops::Shape::Set45, {"PIPE LOOP FORCES, DISPLACEMENTS AND STRESSES, 45 Deg. OFFSET", "Node 10", "End"}, {}},
      {loops::Shape::Flat,
       {"PIPE LOOP FORCES, DISPLACEMENTS AND STRESSES, 4 x 90 Deg. ELBOWS", "d (4 to 5)", "Node 8", "End"},
       {"e (5 to 6)"}},
      {loops::Shape::Z,
       {"'Z' OFFSET FORCES, MOMENTS AND STRESSES", "IMPOSED DISPLACEMENTS:", "Anchor A", "Node 4",
        "END FORCES AND MOMENTS (TRUE ARCS):", "End A", "End B", "End"},
       {"WEIGHT LOADS:", "END LOADS (TRUE ARCS):", "d (4 to 5)", "Primary expansion length"}},
  };
  for (const Case& c : cases) {
    choose(shapeOption(c.shape));
    typeGolden(c.shape);
    press(w->Command4);
    ASSERT_TRUE(results->isVisible());
    const QString pdf = printed();
    testkit::savePdfPage(pdf, QStringLiteral("loops_report_shape%1").arg(int(c.shape)), 90);
    const QString text = testkit::pdfText(pdf).simplified();
    qsizetype at = 0;
    for (const QString& p : c.want) {
      const qsizetype i = text.indexOf(p, at);
      EXPECT_GE(i, 0) << "not in order: " << p.toStdString() << "\n" << text.toStdString();
      if (i >= 0) at = i + p.size();
    }
    for (const QString& p : c.absent) EXPECT_LT(text.indexOf(p), 0) << p.toStdString();
    // Never saved: no file name, not the label's placeholder.
    EXPECT_LT(text.indexOf("ilename"), 0) << text.toStdString();
  }
}

// SA 24000 (Sc 15200): the flat loop's rows b, c, g, h over, a, e, i within;
// the verdict follows the unrounded comparison the screen colours show.
TEST_F(LoopWindow, ReportVerdictsAndStaleInputsPictures) {
  runFlatOverstressed();
  ASSERT_TRUE(results->isVisible());
  EXPECT_EQ(res("allstr"), "24000");
  EXPECT_EQ(res("ottflag"), "highlighted.");
  EXPECT_EQ(colour("b2end"), kRedText);
  EXPECT_EQ(colour("mids"), kBlueText);
  const QString pdf = printed();
  testkit::savePdfPage(pdf, "loops_report_flat", 60);
  const QStringList lines = testkit::pdfText(pdf).split('\n');
  // The row's line starts with its node name.
  auto verdictOf = [&](const QString& node) {
    const QRegularExpression start(QStringLiteral("^\\s*") + node + QStringLiteral("\\s"));
    for (const QString& l : lines)
      if (start.match(l).hasMatch())
        return l.contains("**over**") ? QStringLiteral("over") : l.contains(" ok") ? QStringLiteral("ok") : QString();
    return QStringLiteral("missing");
  };
  const std::pair<const char*, const char*> want[] = {{"Node 2", "ok"},   {"Node 3", "over"}, {"Node 4", "over"},
                                                      {"Node 5", "ok"},   {"Node 6", "over"}, {"Node 7", "over"},
                                                      {"Node 8", "ok"}};
  for (const auto& [node, verdict] : want) EXPECT_EQ(verdictOf(node).toStdString(), verdict) << node;
  // A stress above SA by less than its pattern shows is still "**over**", as
  // its red caption says, and shows the digit that puts it over: b2end
  // 28366.1 against SA 28366.05 (" 28366." before), in the window and the
  // report.
  type(w->scin, "20000");
  type(w->fcin, "0.945535");
  press(w->Command4);
  ASSERT_TRUE(results->isVisible());
  EXPECT_EQ(res("allstr"), "28366.05");
  EXPECT_EQ(res("b2end"), " 28366.1");
  EXPECT_EQ(colour("b2end"), kRedText);
  const QStringList again = testkit::pdfText(printed()).split('\n');
  bool rowC = false;
  for (const QString& l : again)
    if (QRegularExpression(QStringLiteral("^\\s*Node 4\\s")).match(l).hasMatch())
      rowC = l.contains("**over**") && l.contains("28366.1");
  EXPECT_TRUE(rowC) << again.join('\n').toStdString();
  // A title typed since the run is no input of it: the results stand, and
  // the page prints the title as it stands when Print is pressed.
  type(w->titl1, "Unit 4 steam");
  EXPECT_TRUE(results->isVisible());
  EXPECT_TRUE(testkit::pdfText(printed()).contains(QStringLiteral("Unit 4 steam")));
  // An input changed since the run: the results window closes, its verdicts
  // no longer those of the inputs shown; Execute brings it back.
  type(w->fcin, "1.0");
  EXPECT_FALSE(results->isVisible());
  press(w->Command4);
  ASSERT_TRUE(results->isVisible());
  choose(w->Opt90loop);
  EXPECT_FALSE(results->isVisible());
}

// The red stresses are heard as over the allowable, and only they: a value
// within SA was heard with "Overstressed points", the caption above its
// column, and an over-stressed one as a plain number.
TEST_F(LoopWindow, OverStressedValuesAreHeardOverAllowableAndOnlyThey) {
  runFlatOverstressed();
  ASSERT_TRUE(results->isVisible());
  const auto heard = [&](const char* n) { return kit::heardText(kit::control<QLabel>(results, n)); };
  EXPECT_EQ(colour("b2end"), kRedText);
  EXPECT_TRUE(heard("b2end").endsWith(" over allowable")) << heard("b2end").toStdString();
  EXPECT_EQ(colour("mids"), kBlueText);
  EXPECT_FALSE(heard("mids").contains("over")) << heard("mids").toStdString();
  int over = 0, within = 0;
  for (QLabel* l : results->frstresses->findChildren<QLabel*>()) {
    if (!l->isVisible() || !kit::showsNumber(l->text()) || l == results->allstr) continue;
    const bool red = colour(l->objectName().toLatin1().constData()) == kRedText;
    (red ? over : within)++;
    const QString said = kit::heardText(l);
    EXPECT_EQ(said.contains("over allowable"), red) << l->objectName().toStdString() << ": " << said.toStdString();
    EXPECT_FALSE(said.contains("Overstressed")) << l->objectName().toStdString() << ": " << said.toStdString();
  }
  EXPECT_GT(over, 0);
  EXPECT_GT(within, 0);
  testkit::expectHeardAndLegible();
  // A run within SA everywhere: nothing is heard over.
  type(w->scin, "55000");
  press(w->Command4);
  ASSERT_TRUE(results->isVisible());
  EXPECT_EQ(colour("b2end"), kBlueText);
  EXPECT_FALSE(heard("b2end").contains("over")) << heard("b2end").toStdString();
  testkit::expectHeardAndLegible();
}

// ---- the data file ----

struct Snapshot {
  QMap<QString, QString> texts;
  QMap<QString, bool> options;
  bool operator==(const Snapshot&) const = default;
};
const char* const kTexts[] = {"titl1", "titl2", "india", "inwall", "inemod", "inpois", "inrad", "basetemp", "Optemp",
                              "Material", "expansion", "infric", "pwgt", "fwgt", "iwgt", "cwgt", "ithk", "cthk",
                              "indima", "indimb", "indimc", "indimd", "indime", "dxa", "dya", "dza", "dxb", "dyb",
                              "dzb", "scin", "SHin", "fcin"};
const char* const kOptions[] = {"Optsi", "Opteng", "Opt90loop", "Opt45loop", "Optflatloop", "Optzloop"};
Snapshot snap(Pipeloop* w) {
  Snapshot s;
  for (const char* t : kTexts) s.texts[t] = kit::control<QLineEdit>(w, t)->text();
  for (const char* o : kOptions) s.options[o] = kit::control<kit::OptionButton>(w, o)->isChecked();
  return s;
}

TEST_F(LoopWindow, RecordRoundTripPerShapeAndUnits) {
  const datafiles::Record* rec = datafiles::findRecord("plp");
  ASSERT_NE(rec, nullptr);
  EXPECT_TRUE(datafiles::verifyRecord(*rec).isEmpty());
  for (const char* units : {"eng", "si"})
    for (loops::Shape s : {loops::Shape::SixEll, loops::Shape::Set45, loops::Shape::Flat, loops::Shape::Z}) {
      SCOPED_TRACE(std::string(units) + " shape " + std::to_string(int(s)));
      open(units);
      choose(shapeOption(s));
      typeGolden(s);
      // The golden pipe's modulus, allowables and densities in SI units.
      if (QLatin1String(units) == QLatin1String("si")) {
        typeAll({{"inemod", "203000"}, {"scin", "138"}, {"SHin", "138"}});
        if (s != loops::Shape::Z) typeAll({{"pwgt", "7850"}, {"fwgt", "1000"}, {"iwgt", "176"}, {"cwgt", "2700"}});
      }
      type(w->titl1, "Unit 4 \"hot\" loop");
      if (s == loops::Shape::Z) typeAll({{"dxa", "2"}, {"dyb", "-0.5"}});
      const Snapshot before = snap(w);
      const QString path = testkit::tempDir() + "/loop.plp";
      ASSERT_TRUE(datafiles::saveRecord(*rec, path).ok);
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QByteArray bytes = f.readAll();
      EXPECT_EQ(bytes.count("\r\n"), 13);
      EXPECT_TRUE(bytes.endsWith("0,0,0,0,0,0,0,0,0,0\r\n"));
      kit::Forms::unload(w);
      testkit::flushDeletes();
      open(QLatin1String(units) == QLatin1String("si") ? "eng" : "si");
      choose(s == loops::Shape::Flat ? w->Optzloop : w->Optflatloop);
      ASSERT_EQ(datafiles::loadRecord(*rec, path), QString());
      Snapshot want = before;
      want.texts["titl1"] = "Unit 4 'hot' loop";
      const Snapshot after = snap(w);
      EXPECT_EQ(after.texts, want.texts);
      EXPECT_EQ(after.options, want.options);
      EXPECT_FALSE(w->Frame1->isEnabled());
      EXPECT_EQ(kit::filePathShown(w->filename), path);
      testkit::resetMessages();
      press(w->Command4);
      EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
      if (s == loops::Shape::SixEll) {
        // A file read: the report names it.
        const QString text = testkit::pdfText(printed()).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("Filename:")) && text.contains(QStringLiteral("loop.plp")))
            << text.toStdString();
      }
      press(w->Command7);  // Clear frees the units
      EXPECT_TRUE(w->Frame1->isEnabled());
      // ... and names no file beside the new line it takes, nor on its page.
      EXPECT_EQ(kit::filePathShown(w->filename), "filename");
      if (s == loops::Shape::SixEll && QLatin1String(units) == QLatin1String("eng")) {
        typeGolden(s);
        press(w->Command4);
        const QString text = testkit::pdfText(printed()).simplified();
        EXPECT_FALSE(text.contains(QStringLiteral("loop.plp"))) << text.toStdString();
      }
      kit::Forms::unload(w);
      testkit::flushDeletes();
    }
}

// Poisson's ratio: the box shows 0.3 and cannot be edited, and both models
// take 0.3. A file holding another value is read with the box's 0.3 and a
// word naming it; before, 0.45 was shown and printed while 0.3 was used and
// 0.6 refused the run with "Essential input data is missing or invalid."
// naming no box.
TEST_F(LoopWindow, AFilesPoissonsRatioIsReadAsTheBoxKeepsIt) {
  const datafiles::Record* rec = datafiles::findRecord("plp");
  open("eng");
  choose(w->Optzloop);
  typeGolden(loops::Shape::Z);
  const QString path = testkit::tempDir() + "/poisson.plp";
  ASSERT_TRUE(datafiles::saveRecord(*rec, path).ok);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray saved = f.readAll();
  f.close();
  ASSERT_TRUE(saved.contains("\r\n\"0.3\",\"12\""));
  for (const char* held : {"0.45", "0.6", "0.3"}) {
    SCOPED_TRACE(held);
    QByteArray bytes = saved;
    bytes.replace("\r\n\"0.3\",\"12\"", QByteArray("\r\n\"") + held + "\",\"12\"");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    testkit::resetMessages();
    ASSERT_EQ(datafiles::loadRecord(*rec, path), QString());
    EXPECT_EQ(w->inpois->text(), "0.3");
    const bool other = QLatin1String(held) != QLatin1String("0.3");
    EXPECT_EQ(testkit::messages().size(), other ? 1u : 0u);
    if (other)
      EXPECT_EQ(lastMessage().toStdString(), "Poisson's ratio: the file holds " + std::string(held) +
                                                 "; the loop takes 0.3, the value its box shows.");
    testkit::resetMessages();
    press(w->Command4);
    EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
    ASSERT_TRUE(results->isVisible());
    const QString page = testkit::pdfText(printed()).simplified();
    EXPECT_TRUE(page.contains(QStringLiteral("Poisson's ratio 0.3 "))) << page.toStdString();
  }
}

TEST_F(LoopWindow, OpenThenCancelAndDamagedFilesChangeNothing) {
  const datafiles::Record* rec = datafiles::findRecord("plp");
  open("eng");
  choose(w->Optflatloop);
  typeGolden(loops::Shape::Flat);
  const Snapshot before = snap(w);
  press(w->Command5);
  auto* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "plp");
  EXPECT_EQ(fm->mode(), "read");
  fm->close();
  testkit::flushDeletes();
  EXPECT_TRUE(snap(w) == before);
  const QString dir = testkit::tempDir();
  const QString good = dir + "/good.plp";
  ASSERT_TRUE(datafiles::saveRecord(*rec, good).ok);
  QFile g(good);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  const QByteArray bytes = g.readAll();
  const std::pair<const char*, QByteArray> bad[] = {
      {"cut.plp", bytes.left(bytes.size() / 2)},
      {"foreign.plp", QByteArray("\"a\",\"b\",#TRUE#\r\n1,2,3\r\n")},
      {"letters.plp", QByteArray(bytes).replace("\"8.625\"", "\"abc\"")},
  };
  for (const auto& [name, content] : bad) {
    const QString path = dir + "/" + name;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    EXPECT_NE(datafiles::loadRecord(*rec, path), QString()) << name;
    EXPECT_TRUE(snap(w) == before) << name;
    EXPECT_TRUE(w->Frame1->isEnabled());
  }
}

// Where the results open: beside the inputs on a wide screen, else as far
// right as the screen allows and a cascade step down, at least that step.
TEST(LoopResultsPlace, BesideOrOffsetNeverOver) {
  struct Case {
    double left, top, screenRight, wantLeft, wantTop;
  };
  const double w = 12015;
  for (const Case& c : {Case{3000, 1500, 30000, 15015, 1500},      // room beside
                        Case{3000, 1500, 27030, 15015, 1500},      // exactly room beside
                        Case{3000, 1500, 20000, 7985, 1980},       // to the screen's right edge
                        Case{3000, 1500, 12015, 3480, 1980},       // no room at all: one step
                        Case{-2000, 0, 11000, -1015, 480}}) {      // window part off the left
    const loops::ResultsPlace p = loops::resultsPlace(c.left, c.top, w, w, c.screenRight);
    EXPECT_DOUBLE_EQ(p.left, c.wantLeft) << c.screenRight;
    EXPECT_DOUBLE_EQ(p.top, c.wantTop) << c.screenRight;
  }
}

// The tools: the results window offset from the input window, the thermal expansion
// hand-back, the pipe picker and the calculator.
TEST_F(LoopWindow, ToolsHandValuesBack) {
  open("eng");
  EXPECT_DOUBLE_EQ(results->widthTwips(), w->widthTwips());
  EXPECT_DOUBLE_EQ(results->heightTwips(), w->heightTwips());
  // Never exactly over the inputs (the offscreen screen has no room beside
  // them): a cascade step down, inside the screen.
  EXPECT_GE(results->topTwips(), w->topTwips() + 465);
  EXPECT_GE(results->leftTwips(), kit::pixelsToTwipsX(w->screen()->availableGeometry().left()));
  type(w->basetemp, "70");
  type(w->Optemp, "500");
  press(w->Command9);
  EXPECT_EQ(app::mainMenu()->expfrom(), "pipeloop");
  auto* lookup = kit::Forms::find<qcalcexp>();
  ASSERT_NE(lookup, nullptr);
  EXPECT_TRUE(lookup->isVisible());
  EXPECT_EQ(lookup->basetemp->text(), "70");
  EXPECT_EQ(lookup->destemp->text(), "500");
  testkit::clickRow(lookup->matlist, 3);
  testkit::click(lookup->Execute);
  EXPECT_FALSE(w->Material->text().isEmpty());
  EXPECT_EQ(w->expansion->text(), lookup->linexp->text());
  EXPECT_NE(w->expansion->text().trimmed(), "");
  press(w->Command8);
  auto* picker = kit::Forms::find<pipedata>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->wherefrom->text(), "pipeloop");
  press(w->Command3);
  EXPECT_TRUE(kit::Forms::isLoaded("Calculator"));
}

TEST_F(LoopWindow, QuitQuestionKeepsOrClosesTheModule) {
  open("eng");
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  testkit::flushDeletes();
  EXPECT_TRUE(kit::Forms::isLoaded("Pipeloop"));
  EXPECT_EQ(lastMessage().toStdString(), app::kQuitQuestion);
  w->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("Pipeloop"));
  EXPECT_FALSE(kit::Forms::isLoaded("loopin2"));
  EXPECT_FALSE(kit::Forms::isLoaded("Loopin3"));
}

// The Z offset of hand/z_anchor_signs.py: anchor B moved along the run, +38
// mm (with the chain's 9.7 mm of growth it stretches the offset) and -38 mm
// (it pushes it, both elbows over SA 207 MPa), taken as typed along the window's
// axes; moved across the offset's plane, +80 and -80 mm give the same sizes.
// On screen, on the page and from the data file alike.
TEST_F(LoopWindow, ZOffsetAnchorMovesTakeTheirSignsAlongTheAxes) {
  struct Move {
    const char* box;
    const char* typed;
    std::vector<std::pair<const char*, const char*>> stresses;  // MPa by hand
    const char* verdict;                                        // ottflag
  };
  const std::vector<std::pair<const char*, const char*>> across = {
      {"b1start", " 71.759"}, {"b1mid", " 89.775"}, {"b1end", " 79.198"},
      {"b2start", " 69.105"}, {"b2mid", " 67.469"},  {"b2end", " 63.233"}};
  const Move moves[] = {
      {"dxb", "38",
       {{"b1start", " 112.911"}, {"b1mid", " 114.385"}, {"b1end", " 99.419"},
        {"b2start", " 109.108"}, {"b2mid", " 124.073"}, {"b2end", " 122.600"}},
       "none."},
      {"dxb", "-38",
       {{"b1start", " 204.026"}, {"b1mid", " 209.315"}, {"b1end", " 182.140"},
        {"b2start", " 211.003"}, {"b2mid", " 238.178"}, {"b2end", " 232.889"}},
       "highlighted."},
      {"dyb", "80", across, "none."},
      {"dyb", "-80", across, "none."},
  };
  const datafiles::Record& plp = *datafiles::findRecord(QStringLiteral("plp"));
  for (const Move& m : moves) {
    SCOPED_TRACE(std::string(m.box) + " " + m.typed);
    open("si");
    choose(w->Optzloop);
    typeAll({{"india", "219.1"}, {"inwall", "8.18"}, {"inemod", "203000"}, {"scin", "138"}, {"SHin", "138"},
             {"fcin", "1.0"}, {"basetemp", "20"}, {"Optemp", "120"}, {"Material", "Carbon steel"},
             {"expansion", "0.0012"}, {"inrad", "304.8"}, {"indima", "3.1"}, {"indimb", "3"}, {"indimc", "5"},
             {m.box, m.typed}});
    const auto expectRun = [&] {
      testkit::resetMessages();
      press(w->Command4);
      ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
      ASSERT_TRUE(results->isVisible());
      // To the last place shown; an elbow's middle, where the program's point
      // and the true arc's differ by a few parts in a million, within one unit
      // of it.
      for (const auto& [caption, shown] : m.stresses)
        EXPECT_NEAR(kit::Val(res(caption)), kit::Val(QString::fromLatin1(shown)),
                    QByteArray(caption).endsWith("mid") ? 0.0015 : 0.0005)
            << caption;
      EXPECT_EQ(res("ottflag"), m.verdict);
      EXPECT_EQ(res(m.box), m.typed);
      EXPECT_EQ(colour("b2mid"), QString::fromLatin1(m.verdict) == "none." ? kBlueText : kRedText);
    };
    expectRun();
    const QString text = testkit::pdfText(printed()).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("IMPOSED DISPLACEMENTS:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLatin1(m.typed))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLatin1(m.stresses[3].second).trimmed())) << text.toStdString();
    EXPECT_EQ(text.contains(QStringLiteral("**over**")), QString::fromLatin1(m.verdict) != "none.");

    const QString path = testkit::tempDir() + QStringLiteral("/zmove.plp");
    ASSERT_TRUE(datafiles::saveRecord(plp, path).ok);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    open("eng");
    ASSERT_EQ(datafiles::loadRecord(plp, path), QString());
    EXPECT_EQ(box(m.box)->text(), m.typed);
    expectRun();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// Cooling (a negative expansion) gives the loops the stresses of the same
// growth by size, and the end loads, the guide friction among them, turned
// round: the friction always adds to the thermal force.
TEST_F(LoopWindow, CoolingTakesTheGrowthsStressesAndTurnsTheLoads) {
  const char* const stresses[] = {"strA",    "b1start", "b1mid",   "b1end",   "b2start", "b2mid",   "b2end",
                                  "b3start", "b3mid",   "b3end",   "mids",    "b4start", "b4mid",   "b4end",
                                  "b5start", "b5mid",   "b5end",   "b6start", "b6mid",   "b6end",   "strB"};
  const char* const loads[] = {"thermal", "fric", "netforce", "fxa", "fza", "mya", "fxb"};
  for (loops::Shape shape : {loops::Shape::SixEll, loops::Shape::Set45, loops::Shape::Flat}) {
    SCOPED_TRACE(int(shape));
    std::map<std::string, QString> shown[2];
    std::map<std::string, double> load[2];
    for (int k = 0; k < 2; ++k) {
      open("eng");
      choose(shapeOption(shape));
      typeGolden(shape);
      type(box("expansion"), k == 0 ? QStringLiteral("0.00186") : QStringLiteral("-0.00186"));
      testkit::resetMessages();
      press(w->Command4);
      ASSERT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
      ASSERT_TRUE(results->isVisible());
      for (const char* c : stresses) shown[k][c] = res(c);
      shown[k]["ottflag"] = res("ottflag");
      for (const char* c : loads) load[k][c] = kit::Val(res(c).remove(QLatin1Char(' ')));
      kit::Forms::unloadAll();
      testkit::flushDeletes();
    }
    EXPECT_EQ(shown[0], shown[1]);
    for (const char* c : loads) EXPECT_EQ(load[1][c], -load[0][c]) << c;
    EXPECT_LT(load[0]["fric"], 0);
    EXPECT_LT(load[0]["netforce"], load[0]["thermal"]);  // both negative: the friction adds
  }
}

// ---- what the screen, the page and a reader show ----

// The bare Z offset (NPS 24 x 9.53 mm, R 915 mm, a 0.915 / b 1.83 / c 0.915
// m: no straight pipe): its chord model has no solution, said in words on
// the window, to a reader and on the page, under the chord table, where
// cells of 91039447184249800.000 MPa and "reads 310413386344440.688 times"
// stood; the verdict and the end loads are the true arcs' (293.285 MPa,
// hand/arcs_of_record.py).
TEST_F(LoopWindow, AChordModelWithoutSolutionIsSaidInWordsOnScreenPageAndToAReaderPictures) {
  open("si");
  choose(w->Optzloop);
  typeAll({{"india", "610"}, {"inwall", "9.53"}, {"inemod", "203000"}, {"scin", "138"}, {"SHin", "138"},
           {"fcin", "1.0"}, {"basetemp", "20"}, {"Optemp", "120"}, {"Material", "Carbon steel"},
           {"expansion", "0.0012"}, {"infric", "0"}, {"inrad", "915"}, {"indima", "0.915"}, {"indimb", "1.83"},
           {"indimc", "0.915"}});
  expectRun("", "");
  const QRegularExpression longNumber(QStringLiteral("\\d{12,}"));
  for (const char* c : {"strA", "b1start", "b1mid", "b1end", "b2start", "b2mid", "b2end", "b3end"})
    EXPECT_EQ(res(c).trimmed(), QString()) << c;
  for (QLabel* l : results->findChildren<QLabel*>())
    EXPECT_FALSE(longNumber.match(l->text()).hasMatch()) << l->objectName().toStdString() << " " << l->text().toStdString();
  EXPECT_EQ(res("arcstr"), "293.285 MPa, Node 2 Start, over SA");
  EXPECT_EQ(res("fxa"), "-397811.7");
  EXPECT_TRUE(results->dtnote->isVisible());
  EXPECT_TRUE(res("dtnote").contains(QLatin1String(loops::kNoChordSolution))) << res("dtnote").toStdString();
  EXPECT_FALSE(res("dtnote").contains(QLatin1String("times"))) << res("dtnote").toStdString();
  EXPECT_TRUE(kit::heardText(results->dtnote).contains(QLatin1String("has no solution without straight pipe")))
      << kit::heardText(results->dtnote).toStdString();
  for (const char* c : {"strA", "b1start", "b2end"})
    EXPECT_FALSE(kit::heardText(kit::control<QLabel>(results, c)).contains(QRegularExpression("\\.\\d")))
        << c << " " << kit::heardText(kit::control<QLabel>(results, c)).toStdString();

  const QString pdf = printed();
  testkit::savePdfPage(pdf, "loops_report_no_chord_solution", 60);
  const QString page = testkit::pdfText(pdf);
  const QString flat = page.simplified();
  EXPECT_FALSE(longNumber.match(page).hasMatch()) << page.toStdString();
  EXPECT_FALSE(flat.contains(QLatin1String("times the true arcs"))) << flat.toStdString();
  testkit::expectInOrder(flat, {"True arcs, governing: 293.285 MPa, Node 2 Start, over SA",
                                "ELEMENT STRESSES, CHORD MODEL:",
                                "Stresses are calculated at three points on each elbow centreline.", "Node 1",
                                "Node 4", "The chord model has no solution without straight pipe",
                                "END FORCES AND MOMENTS (TRUE ARCS):", "End A", "End B", "End"});
  // No row is judged on a table that holds no stress.
  for (const QString& l : page.split('\n'))
    if (QRegularExpression(QStringLiteral("^\\s*Node \\d")).match(l).hasMatch())
      EXPECT_FALSE(l.contains(QLatin1String(" ok")) || l.contains(QLatin1String("**over**"))) << l.toStdString();
}

// The notes print under the chord table they qualify, before the page's
// closing lines: a pipe past D/t 100 (8.625 x 0.08 in.) said before the
// anchor-load note and "End", where it stood after "End".
TEST_F(LoopWindow, ReportNotesStandWithTheTableTheyQualify) {
  open("eng");
  choose(w->Optflatloop);
  typeGolden(loops::Shape::Flat);
  type(w->inwall, "0.08");
  expectRun("", "");
  ASSERT_TRUE(res("dtnote").contains(QLatin1String("past 100"))) << res("dtnote").toStdString();
  const QString text = testkit::pdfText(printed()).simplified();
  testkit::expectInOrder(text, {"ELEMENT STRESSES, CHORD MODEL:",
                                "Stresses are calculated at three points on each elbow centreline.", "Node 8",
                                "B31.3 Table D300 Note (1)", "Anchor loads may be balanced", "End"});
  EXPECT_FALSE(text.section(QLatin1String("Anchor loads may be balanced"), 1).contains(QLatin1String("D300")))
      << text.toStdString();
}

// Each loop is drawn as the node model lays it and the solver solves it:
// every leg of the drawing (from the guide, the loops' node 2, to the other
// guide; anchor to anchor for the Z offset) runs the way the solver's leg
// does, so the axis picture (z up) and the developer view agree with it. The
// flat loop was drawn rising, +z, while its leg c is -c ("To node 2" Z dir
// -4.572), its End A moment My the falling loop's (hand/arcs_of_record.py:
// 14818.21 ft.lbf for the English golden flat loop).
TEST_F(LoopWindow, EveryLoopIsDrawnAsItIsSolvedPictures) {
  for (loops::Shape shape : {loops::Shape::SixEll, loops::Shape::Set45, loops::Shape::Flat, loops::Shape::Z}) {
    SCOPED_TRACE(int(shape));
    open("eng", "804726");
    choose(shapeOption(shape));
    typeGolden(shape);
    executeAndOpenSolver();
    std::vector<std::array<double, 3>> solved;
    for (int n = 0; n < 7; ++n) {
      const std::array<double, 3> l{kit::Val(solver->xin[n]->text()), kit::Val(solver->yin[n]->text()),
                                    kit::Val(solver->zin[n]->text())};
      if (l[0] != 0 || l[1] != 0 || l[2] != 0) solved.push_back(l);
    }
    const auto line = loops::drawnLine(shape);
    const size_t first = shape == loops::Shape::Z ? 0 : 1, last = line.size() - (shape == loops::Shape::Z ? 1 : 2);
    // The drawn legs, a straight run drawn in two pieces (the far leg's
    // middle point) taken as one.
    std::vector<std::array<double, 3>> drawn;
    auto unit = [](std::array<double, 3> v) {
      const double L = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
      return std::array<double, 3>{v[0] / L, v[1] / L, v[2] / L};
    };
    for (size_t i = first; i < last; ++i) {
      const auto d = unit({line[i + 1][0] - line[i][0], line[i + 1][1] - line[i][1], line[i + 1][2] - line[i][2]});
      if (drawn.empty() || drawn.back() != d) drawn.push_back(d);
    }
    ASSERT_EQ(drawn.size(), solved.size());
    for (size_t n = 0; n < drawn.size(); ++n) {
      const auto s = unit(solved[n]);
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(drawn[n][k], s[k], 1e-12) << "leg " << n + 1 << " axis " << k;
    }
    if (shape == loops::Shape::Flat) {
      EXPECT_LT(kit::Val(solver->zin[1]->text()), 0);
      EXPECT_EQ(kit::control<QLabel>(solver, "mya")->text(), "14818.21");
    }
    // The same drawing on the input window, the results window and the page.
    testkit::savePng(results, QStringLiteral("loops_drawn_as_solved_%1").arg(int(shape)));
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// The loops' end loads and displacements stand in a titled frame: a reader
// entering it hears its heading, and every value in it is heard under it
// (the frame had no title).
TEST_F(LoopWindow, EndLoadsAndDisplacementsAreHeardUnderTheirHeading) {
  open("eng");
  choose(w->Optflatloop);
  typeGolden(loops::Shape::Flat);
  expectRun("", "");
  ASSERT_TRUE(results->Frendforces->isVisible());
  EXPECT_EQ(results->Frendforces->title(), "End Loads and Displacements");
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(results->Frendforces);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->text(QAccessible::Name), "End Loads and Displacements");
  for (QLabel* v : {results->fric, results->thermal, results->netforce, results->netwgt, results->expguide,
                    results->expelbow}) {
    SCOPED_TRACE(v->objectName().toStdString());
    QAccessibleInterface* value = QAccessible::queryAccessibleInterface(v);
    ASSERT_NE(value, nullptr);
    bool under = false;
    for (const auto& [other, relation] : value->relations(QAccessible::Label))
      under = under || other->text(QAccessible::Name) == QLatin1String("End Loads and Displacements");
    EXPECT_TRUE(under);
  }
  EXPECT_TRUE(testkit::unheardControls(results).isEmpty()) << testkit::unheardControls(results).join('\n').toStdString();
  EXPECT_TRUE(testkit::overlappingCaptions(results).isEmpty())
      << testkit::overlappingCaptions(results).join('\n').toStdString();
}

// The developer view's register cells hold their numbers whole: an NPS 24
// loop's registers reach hundreds of millions ("-242878687.2" of
// "-242878687.21" was cut).
TEST_F(LoopWindow, DeveloperViewRegisterCellsFitTheirNumbersPictures) {
  open("si", "804726");
  choose(w->Opt90loop);
  typeAll({{"india", "610"}, {"inwall", "9.53"}, {"inemod", "203000"}, {"scin", "138"}, {"SHin", "138"},
           {"fcin", "1.0"}, {"basetemp", "20"}, {"Optemp", "400"}, {"Material", "Carbon steel"},
           {"expansion", "0.0048"}, {"infric", "0"}, {"inrad", "915"}, {"indima", "100"}, {"indimb", "6"},
           {"indimc", "12"}, {"indimd", "12"}, {"indime", "6"}, {"pwgt", "7850"}, {"fwgt", "1000"}});
  executeAndOpenSolver();
  double largest = 0;
  for (QLabel* cell : solver->store) {
    largest = std::max(largest, std::abs(kit::Val(cell->text().remove(QLatin1Char(' ')))));
    EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->text()), cell->contentsRect().width())
        << cell->objectName().toStdString() << " \"" << cell->text().toStdString() << "\"";
  }
  EXPECT_GT(largest, 1e8);
  EXPECT_TRUE(testkit::overlappingCaptions(solver).isEmpty())
      << testkit::overlappingCaptions(solver).join('\n').toStdString();
  testkit::savePng(solver, "loops_developer_view_registers");
}

// A file's name stands beside the line only while the line is the file's:
// a box typed over a saved line marks it changed, on the window, to a reader
// and on the page; typed back, the file's again; Clear drops it. The page
// printed "Filename: ...a1.plp" over another line's inputs.
TEST_F(LoopWindow, AFilesNameStandsBesideItsLineOnly) {
  open("eng");
  choose(w->Optflatloop);
  typeGolden(loops::Shape::Flat);
  const QString path = testkit::tempDir() + "/a1.plp";
  ASSERT_TRUE(datafiles::saveRecord(*datafiles::findRecord("plp"), path).ok);
  EXPECT_EQ(kit::filePathShown(w->filename), path);
  type(box("indimb"), "12");
  EXPECT_EQ(kit::filePathShown(w->filename), path + " (changed)");
  EXPECT_TRUE(w->filename->text().endsWith(" (changed)")) << w->filename->text().toStdString();
  EXPECT_TRUE(kit::heardText(w->filename).contains(" (changed)")) << kit::heardText(w->filename).toStdString();
  expectRun("", "");
  EXPECT_TRUE(testkit::pdfText(printed()).simplified().contains("Filename: " + path + " (changed)"));
  type(box("indimb"), "10");
  EXPECT_EQ(kit::filePathShown(w->filename), path);
  expectRun("", "");
  const QString page = testkit::pdfText(printed()).simplified();
  EXPECT_TRUE(page.contains("Filename: " + path)) << page.toStdString();
  EXPECT_FALSE(page.contains("(changed)")) << page.toStdString();
  // Read again: the file's line, unmarked; a shape chosen is a change too.
  ASSERT_EQ(datafiles::loadRecord(*datafiles::findRecord("plp"), path), QString());
  EXPECT_EQ(kit::filePathShown(w->filename), path);
  choose(w->Opt90loop);
  EXPECT_EQ(kit::filePathShown(w->filename), path + " (changed)");
  press(w->Command7);
  EXPECT_EQ(kit::filePathShown(w->filename), "filename");
}

}  // namespace
