// Every window that shows its results in place (not in a results window of
// its own), a worked case typed in: a screen reader listening before Execute
// is told the window's verdict or note at each Execute, the first and the
// next alike, though its words stay; and a Tab reaching any box of the window
// then says the box, short: what it is, its value and unit, not the texts
// around it.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QCheckBox>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "app/formmain.h"
#include "app/modulemanifest.h"
#include "datafiles/record.h"
#include "kit/ui/accessible.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/shoeheat_wind/en1991.h"
#include "modules/shoeheat_wind/shoeheat.h"
#include "testkit.h"
#include "windowwalk.h"

namespace {

QString latin(const char* s) { return QString::fromLatin1(s); }

// One step of a case as a user takes it: "name=value" types the value into
// the field, "name" clicks the button or option.
using Steps = std::vector<std::string>;

struct InPlace {
  const char* window;
  const char* units;  // the main menu's unit system the window opens in
  Steps steps;
  const char* execute;  // the button that runs the case
  const char* said;     // words of the verdict or note told
  const char* openedBy = nullptr;  // "<window>.<button>" that opens it, where not the main menu
  const char* expfrom = " ";       // the main menu's mailbox of who opened a table window
  // What opens the window where a window of results hands it over (the
  // flange's matching blind).
  std::function<void()> before = {};
  // A standing note the run shows too, told after the result.
  const char* noteAfter = nullptr;
  // The button that closes the results where they cover Execute (the size
  // run's table), pressed before the next Execute as a person must.
  const char* uncover = nullptr;
};

// The flange results of a worked case, read from its data file and executed
// as a user does, then "Matching Blind".
void flangeBlind() {
  const app::DataFileSpec* flg = app::findDataFile(QStringLiteral("flg"));
  ASSERT_NE(flg, nullptr);
  kit::Form* input = kit::Forms::load(latin(flg->window));
  input->show();
  ASSERT_EQ(datafiles::loadRecord(*datafiles::findRecord(QStringLiteral("flg")),
                                  latin(KARVELL_TEST_DATA) + QStringLiteral("/si_asme_rtj.flg")),
            QString());
  testkit::click(kit::control<QAbstractButton>(input, "Commandexec"));
  kit::Form* results = kit::Forms::find(QStringLiteral("asmeout1"));
  ASSERT_NE(results, nullptr);
  testkit::click(kit::control<QAbstractButton>(results, "Command3"));
}

Steps fields(const std::vector<std::string>& names, const std::vector<const char*>& values) {
  Steps s;
  for (size_t i = 0; i < names.size(); ++i)
    if (values[i]) s.push_back(names[i] + '=' + values[i]);
  return s;
}

template <class Fields>
std::vector<std::string> namesOf(const Fields& f) {
  std::vector<std::string> out;
  for (const auto& x : f) out.emplace_back(x.name);
  return out;
}

std::vector<InPlace> cases() {
  const Steps spanCommon = {"pipedensin=7850", "corin=1.5", "tolin=12.5", "stressin=138", "modin=203000",
                            "liqdensin=1000", "insuldensin=140", "insulthkin=50", "claddensin=2700",
                            "cladthkin=0.5", "dimlin=100", "dimbin=50", "deflin=2.5"};
  Steps span = {"Command3"};
  span.insert(span.end(), spanCommon.begin(), spanCommon.end());
  span.insert(span.end(), {"slpdo=168.3", "slwt=7.11"});
  Steps shoe = {"Option2"};
  const Steps shoeFields = fields(namesOf(shoeheat_wind::kShoeFields),
                                  {"12.75", "0.406", "5", "14", "9", "10", "0.375", nullptr, nullptr, "25", "0.5",
                                   "3", "750", "90"});
  shoe.insert(shoe.end(), shoeFields.begin(), shoeFields.end());
  return {
      {"wallthkin", "eng",
       {"Opt313", "presin=500", "odin=2", "strin=20000", "efacin=1", "wfacin=1", "yfacin=0.4", "tolin=12.5",
        "corin=0"},
       "Command5", "Nearest standard wall"},
      // An elbow, B31.3 and B31.1: the wall to order at each of its lines.
      {"wallthkin", "si",
       {"Opt313", "Optell", "presin=40", "odin=10", "strin=137.9", "efacin=1", "wfacin=1", "yfacin=0.4",
        "tolin=12.5", "corin=3", "radin=381"},
       "Command5", "Intrados Min wall incl. corr. and tol."},
      {"wallthkin", "eng",
       {"Opt311", "Optell", "presin=600", "odin=10", "strin=20000", "efacin=1", "yfacin=0.4",
        "tolin=12.5", "corin=0.125", "radin=15"},
       "Command5", "Extrados Min wall incl. corr. and tol."},
      {"Shoeheat", "eng", shoe, "Command2", "Temp. at shoe base plate"},
      {"EN1991", "si",
       fields(namesOf(shoeheat_wind::kWindFields),
              {"22", "100", "20", "0.05", "2", "10", "1", "0.15", "1", "1.226", "2", "219.1", "0.000015", "0.05"}),
       "Execute", "Calculated Wind Pressure"},
      {"spanchart", "si", span, "Comexec", "Fixed Ends Slope 0.093 m per 100m"},
      {"PumpEN5199", "si",
       {"Optsteel", "Option1", "pump1a1b2:picked", "Optglobal", "Optshaftx", "nbs=150", "nbd=100", "Ec=200000",
        "Eh=186000", "glfxs=-2500", "glfys=-3000", "glfzs=1500", "glmxs=1200", "glmys=900", "glmzs=-1700",
        "glfxd=1000", "glfyd=-2000", "glfzd=800", "glmxd=500", "glmyd=700", "glmzd=-600"},
       "Comexecute", "SUCTION NOZZLE OVERLOADED"},
      {"vaccol1", "eng",
       {"Optstandard", "Text1=24", "Text3=0.375", "ca=0", "tol=0", "Text2=60", "Text6=27.0", "Text5=500",
        "extpresin=15", "useri=3", "usera=2", "usery=2", "userx=0.5"},
       "Command1", "Results Acceptable"},
      {"Refractory", "eng",
       {"pdoin=10.75", "pwtin=0.365", "Epin=29.5", "rwtin=2", "rwgtin=125", "rarmin=700"}, "Commexec", "Equivalent Modulus"},
      {"teedesign", "si",
       {"dhin=219.1", "tnhin=8.18", "yhin=0.4", "EHin=1", "SHin=137.9", "tolhin=12.5", "dbin=168.3", "tnbin=7.11",
        "ybin=0.4", "ebin=1", "sbin=137.9", "tolbin=12.5", "pin=60", "cain=1.5", "betain=75", "lwbin=7.1", "win=1",
        "Optring", "drin=280", "trin=8", "lwrin=6", "srin=137.9"},
       "Cmdcalc", "Reinforcement is acceptable."},
      {"Varicomp", "si",
       {"cmdmitre", "pin=10", "dhin=610", "thin=9.52", "tolhin=12.5", "cain=1.5", "ehin=1", "shin=138", "win=1",
        "bangin=15", "bradin=1000", "mitrin=3"},
       "Command7", "Acceptable"},
      // The line blind: its minimum thickness before the note that stands
      // with it.
      {"Varicomp", "eng",
       {"cmdblind", "pin=600", "shin=20000", "ehin=1", "win=1", "tolhin=10", "cain=0.0625"},
       "Command7", "Minimum thk. t(min)", nullptr, " ", {}, "BOTH sides"},
      {"Supports", "si",
       {"pipedo=323.85", "Pipewt=17.48", "pipeca=1.5", "pres=15", "allstr=138", "trundo=168.3", "trunwt=7.11",
        "trunlen=600", "ffl=20000", "ffc=12000", "ffa=4000", "tr=0", "lw=5"},
       "Cmdcalc", "Global stress excessive."},
      {"qcalcelong", "si", {"Text1=323.9", "Text2=9.53", "Text3=200000", "Text4=0.3", "Text5=100"}, "Command1", "Elongation",
       "Varicalcs.Command6"},
      {"qcalcflg", "si",
       {"Text1=269.875", "Text2=194.84", "Text3=12", "Text4=215.9", "Text5=5.1", "Text6=248"}, "Command1", "Mfd"},
      {"qcalcinter", "si", {"Text1=730", "Text2=700", "Text3=750", "Text4=16.5", "Text5=13.0"}, "Command1", "Output"},
      {"qcalcskirt", "si", {"ambt=20", "temptop=400", "heighth=2500", "thk=12", "Option1"}, "Command1", "Average temp"},
      {"qcalcslug", "si", {"Text1=L-101", "Text2=219.1", "Text3=8.18", "Text4=10", "Text5=1000", "Text6=45"},
       "Command1", "Fr", "Varicalcs.Command3"},
      {"qcalcexp", "si", {"basetemp=20", "destemp=300", "matlist:row0"}, "Execute", "Thermal Expansion"},
      {"PSV", "si",
       {"Optsi", "Txtoutpipe=168.3", "Txtoutwall=7.11", "Text5=100", "Text3=10", "Text11=1", "Text4=10000",
        "Text6=28", "Text12=1.4", "Text7=1000", "Text14=2", "Optuserorif", "Text8=1186"},
       "Cmdcalc", "F1"},
      {"pipedata", "eng",
       {"pipelist:row40", "pwgt=490", "fwgt=62.4", "iwgt=15", "ithk=2", "cwgt=168.5", "cthk=0.04"}, "Cmdcalcwgt",
       "Net Weight", nullptr, "module running"},
      {"blindflange", "si", {"Text1=138", "Text2=138"}, "Command2", "t (design)", nullptr, " ", flangeBlind},
      {"Acousticfatigue", "si",
       {"P1=100", "P2=5", "T1=60", "T2=50", "W=60", "m=20", "kc=1.3", "d1=200", "L1=10", "d2=300", "L2=20",
        "D3=400", "L3=40", "Optnon"},
       "Command1", "SP Limit Exceeded"},
  };
}

// The other modes of the windows above: each option that changes what a
// window computes and shows chosen at an Execute at least once (the walk
// checks it), with what a screen reader is told then.
std::vector<InPlace> otherModes() {
  Steps acoustic = {"P1=100", "P2=5", "T1=60", "T2=50", "W=60", "m=20", "kc=1.3", "d1=200", "L1=10",
                    "d2=300", "L2=20", "D3=400", "L3=40", "Optcon"};
  const auto pump = [](Steps s, const char* said) {
    for (const char* v : {"Ec=200000", "Eh=186000", "glfxs=-2500", "glfys=-3000", "glfzs=1500", "glmxs=1200",
                          "glmys=900", "glmzs=-1700", "glfxd=1000", "glfyd=-2000", "glfzd=800", "glmxd=500",
                          "glmyd=700", "glmzd=-600"})
      // A discharge-only pump has no suction loads.
      if (const std::string load(v); std::find(s.begin(), s.end(), "nbs=150") != s.end() ||
                                     !(load.starts_with("gl") && load[4] == 's'))
        s.push_back(v);
    return InPlace{"PumpEN5199", "si", s, "Comexecute", said};
  };
  const auto stack = [](const char* points) {
    return InPlace{"Supports", "si",
                   {"Optsi", "Optstack", "pipedo=323.85", "Pipewt=9.525", "pipeca=1.5875", "pipemt=12.5", "pres=10",
                    "allstr=200", "dima=150", "dimb=250", "dimc=100", "thk1=10", "thk2=12", "vertfor=90", points},
                   "Cmdcalc", "All calculated stresses are acceptable."};
  };
  // External pressure: the pipe alone, its allowable pressure told before
  // the standing note; a stiffener, its verdict; the user's chart factors,
  // where to type the one asked for.
  const Steps pipe24 = {"Text1=24", "Text3=0.375", "ca=0", "tol=0", "Text2=60", "Text6=27.0", "Text5=500"};
  const Steps pipe610 = {"Text1=610", "Text3=9.52", "ca=0", "tol=0", "Text2=3000", "Text6=200000", "Text5=150"};
  const auto vac = [&](const char* units, Steps s, std::vector<const char*> more, const char* said) {
    const Steps& pipe = std::string(units) == "si" ? pipe610 : pipe24;
    s.insert(s.end(), pipe.begin(), pipe.end());
    s.insert(s.end(), more.begin(), more.end());
    const bool allowable = std::string(said).starts_with("Maximum");
    return InPlace{"vaccol1", units, s, "Command1", said, nullptr, " ", {},
                   allowable ? "Factors A and B from charts." : nullptr};
  };
  const char* const factorAsked = "Read the factor asked for from the ASME II Subpart 3 chart";
  const Steps chIX = {"tempin=10.75", "presin=0.05", "odin=0.02", "strin=0.0625", "efacin=12.5",
                      "wfacin=10000", "yfacin=5000", "tolin=20000", "corin=14500"};
  const auto chapterIX = [&chIX](const char* face, const char* sta, const char* said) {
    Steps s{"Opt313chIX", face, sta};
    s.insert(s.end(), chIX.begin(), chIX.end());
    return InPlace{"wallthkin", "eng", s, "Command5", said};
  };
  return {
      {"Acousticfatigue", "si", acoustic, "Command1", "SP Limit Exceeded"},
      {"PSV", "eng",
       {"Opteng", "Txtoutpipe=6.625", "Txtoutwall=0.28", "Text5=212", "Text3=145", "Text11=1", "Text4=22046",
        "Text6=28", "Text12=1.4", "Text7=40", "Text14=2", "Optuserorif", "Text8=1.84"},
       "Cmdcalc", "F1 10.37 lbf."},
      {"PSV", "si",
       {"Optsi", "Option2", "Text5=100", "Text3=10", "Text11=1", "Text4=10000", "Text6=28", "Text12=1.4", "Text7=1000",
        "Text14=2", "orificebox@K"},
       "Cmdcalc", "F1 1187.14 N."},
      {"PSV", "si",
       {"Optsi", "Option3", "Txtinpipe=114.3", "Txtinwall=6.02", "Text15=1000", "Text3=10", "Text11=1", "Text16=0.05",
        "Text7=1000", "Text14=2", "orificebox@K"},
       "Cmdcalc", "F1 2552.06 N."},
      {"PSV", "si", {"Optsi", "Option4", "Text3=10", "Text13=100", "Text12=1.4", "Text14=2"}, "Cmdcalc",
       "F 17416.99 N."},
      pump({"Optiron", "Option1", "pump4a4b:picked", "Optglobal", "Optshaftz", "nbs=150", "nbd=100"},
           "INITIAL CHECK: SUCTION NOZZLE OVERLOADED"),
      pump({"Optsteel", "Option2", "pump5a5b:picked", "Optlocal", "nbs=150", "nbd=100"},
           "INITIAL CHECK: SUCTION NOZZLE OVERLOADED"),
      pump({"Optsteel", "Option3", "pump6a6b:picked", "Optglobal", "Optshaftx", "nbs=150", "nbd=100"},
           "Para. B.4.4 LIMITS ARE COMPLIED WITH."),
      pump({"Optsteel", "Option4", "pump10a10b:picked", "Optglobal", "Optshaftx", "nbd=100"},
           "INITIAL CHECK: DISCHARGE NOZZLE OVERLOADED"),
      pump({"Optsteel", "Option5", "pump14a14b:picked", "Optglobal", "Optshaftz", "nbs=150", "nbd=100"},
           "INDIVIDUAL NOZZLE LOADS EXCEED para. B.4.4"),
      pump({"Optsteel", "Option6", "pump16a16b:picked", "Optlocal", "nbs=150", "nbd=100"}, "NOZZLE LOADS ACCEPTABLE"),
      pump({"Optiron", "Option7", "pump17a17b:picked", "Optlocal", "nbs=150", "nbd=100"},
           "INDIVIDUAL NOZZLE LOADS EXCEED para. B.4.4"),
      {"Refractory", "si",
       {"Optsi", "pdoin=273.05", "pwtin=9.27", "Epin=203000", "rwtin=50", "rwgtin=2000", "rarmin=4.8"}, "Commexec",
       "Equivalent Modulus Eq 2.25284E+05 MPa"},
      // The pipe's size is in inches in either unit system.
      {"Shoeheat", "si",
       {"Option1", "Optsi", "pipeod=12.75", "Pipewt=0.406", "Insulthk=125", "Shoelen=350", "Platebw=230",
        "Shoeht=250", "Pltthk=10", "Pltwdth=150", "Pltk=45", "plth1=2.8", "pltho=10", "Pipetemp=400", "Ambtemp=30"},
       "Command2", "Temp. at shoe base plate 294.7 deg C."},
      {"Shoeheat", "eng",
       {"Opteng", "Option3", "pipeod=12.75", "Pipewt=0.406", "Insulthk=5", "Shoelen=14", "Platebw=9", "Shoeht=10",
        "Pltthk=0.375", "Pltwdth=6", "pltpw=0.375", "Pltk=25", "plth1=0.5", "pltho=3", "Pipetemp=750",
        "Ambtemp=90"},
       "Command2", "Temp. at shoe base plate 535.6 deg F."},
      {"Supports", "eng",
       {"Opteng", "pipedo=12.75", "Pipewt=0.688", "pipeca=0.0625", "pres=200", "allstr=20000", "trundo=6.625",
        "trunwt=0.28", "trunlen=24", "ffl=4500", "ffc=2700", "ffa=900", "tr=0", "lw=0.2"},
       "Cmdcalc", "Global stress excessive."},
      stack("Option2"), stack("Option3"), stack("Option4"), stack("Option6"), stack("Option8"),
      {"pipedata", "si",
       {"Optsi", "pipelist:row40", "pwgt=7850", "fwgt=1000", "iwgt=140", "ithk=50", "cwgt=2700", "cthk=1"},
       "Cmdcalcwgt", "Net Weight 20.72 kg/m", nullptr, "module running"},
      // A pipe of the user's own: Continue works its section and weights.
      {"pipedata", "si",
       {"Optsi", "Optuser", "Txtuserdia=323.9", "txtuserwt=9.53", "pwgt=7850", "fwgt=1000", "iwgt=140", "ithk=50",
        "cwgt=2700", "cthk=1"},
       "Cmdcalc", "Net Weight 158.7 kg/m", nullptr, "module running"},
      {"qcalcelong", "si", {"Option1", "Text1=323.9", "Text2=9.53", "Text3=200000", "Text4=0.3", "Text5=100"},
       "Command1", "Elongation 16.994 mm", "Varicalcs.Command6"},
      {"qcalcexp", "eng", {"Opteng", "basetemp=70", "destemp=600", "matlist:row0"}, "Execute",
       "Lin. Thermal Expansion 4.6000 in. per 100 ft."},
      {"qcalcskirt", "si", {"ambt=20", "temptop=400", "heighth=2500", "thk=12", "Option2"}, "Command1",
       "Average temp 63.1 deg C."},
      {"spanchart", "eng",
       {"Opteng", "Command3", "Option2", "pipedensin=490", "corin=0.0625", "tolin=12.5", "stressin=20000", "modin=29",
        "liqdensin=62.4", "insuldensin=8.7", "insulthkin=2", "claddensin=168.5", "cladthkin=0.02", "slope=0.1",
        "slpdo=6.625", "slwt=0.28"},
       "Comexec", "Fixed Ends Max Span 27.503 ft."},
      {"teedesign", "eng",
       {"Opteng", "Optnoring", "dhin=8.625", "tnhin=0.322", "yhin=0.4", "EHin=1", "SHin=20000", "tolhin=12.5",
        "dbin=6.625", "tnbin=0.28", "ybin=0.4", "ebin=1", "sbin=20000", "tolbin=12.5", "pin=870", "cain=0.0625",
        "betain=75", "lwbin=0.28", "win=1"},
       "Cmdcalc", "Insufficient Reinforcement area."},
      vac("si", {"Optsi", "Optnostiff"}, {}, "Maximum Allowable External Pressure 139.365 psi"),
      vac("eng", {"Opteng", "Optnostiff", "Option2"}, {}, "Maximum Allowable External Pressure 129.724 psi"),
      vac("eng", {"Opteng", "Optnostiff", "Option3"}, {}, "Maximum Allowable External Pressure 173.943 psi"),
      vac("eng", {"Optcus", "Optnostiff"}, {}, "Maximum Allowable External Pressure 207.02 psi"),
      vac("eng", {"Opteng", "Optcustom"},
          {"extpresin=15", "lx2in=4", "ly2in=0.5", "lx3in=0", "ly3in=0", "lx4in=0", "ly4in=0"}, "Results Acceptable"),
      vac("eng", {"Opteng", "Optnostiff", "Optuserab"}, {"Text13=Test material"}, factorAsked),
      vac("eng", {"Opteng", "Optstandard", "Optuserab"},
          {"extpresin=15", "useri=3", "usera=2", "usery=2", "userx=0.5", "Text13=Test material"}, factorAsked),
      chapterIX("Optminus", "Optsta1155", "Cyclic Fatigue Stress (ref. K304.8.3) 14797.299 psi"),
      chapterIX("Optplus", "Optsta1", "Cyclic Fatigue Stress (ref. K304.8.3) 15819.767 psi"),
      {"wallthkin", "eng",
       {"Opt314", "presin=1440", "odin=12", "strin=52000", "efacin=1", "tolin=12.5", "corin=0"}, "Command5",
       "Min wall including corrosion and tolerance 0.264 in"},
      {"wallthkin", "eng",
       {"Opt318", "presin=1000", "odin=12.75", "strin=52000", "efacin=1", "wfacin=0.72", "yfacin=0.9", "tolin=12.5",
        "corin=0.05"},
       "Command5", "Min wall including corrosion and tolerance 0.273 in"},
      // A size run: the wall to order of each size; its table covers
      // Execute until "Hide me".
      {"wallthkin", "eng",
       {"Opt313", "Optmanysize", "presin=500", "strin=20000", "efacin=1", "wfacin=1", "yfacin=0.4", "tolin=12.5",
        "corin=0", "Listmin:row5", "Listmax:row12"},
       "Command5", "Pipe n.b. 1 Min wall (incl. tol and ca) 0.019 in", nullptr, " ", {}, nullptr, "Command8"},
  };
}

void take(kit::Form* w, const std::string& step) {
  const QString s = QString::fromStdString(step);
  if (const qsizetype eq = s.indexOf(QLatin1Char('=')); eq > 0) {
    testkit::type(kit::control<QLineEdit>(w, s.left(eq).toLatin1().constData()), s.mid(eq + 1));
    return;
  }
  if (const qsizetype at = s.indexOf(QLatin1Char('@')); at > 0) {
    // The entry of a drop-down list starting with these words, by the arrow keys.
    auto* box = kit::control<QComboBox>(w, s.left(at).toLatin1().constData());
    const int want = box->findText(s.mid(at + 1), Qt::MatchStartsWith);
    EXPECT_GE(want, 0) << step;
    box->setFocus();
    while (want >= 0 && box->currentIndex() < want) QTest::keyClick(box, Qt::Key_Down);
    while (want >= 0 && box->currentIndex() > want) QTest::keyClick(box, Qt::Key_Up);
    return;
  }
  if (s.contains(QLatin1String(":row"))) {
    testkit::clickRow(kit::control<QAbstractItemView>(w, s.section(QLatin1Char(':'), 0, 0).toLatin1().constData()),
                      s.section(QLatin1String(":row"), 1).toInt());
    return;
  }
  if (s.endsWith(QLatin1String(":picked"))) {
    QWidget* p = kit::control<QWidget>(w, s.section(QLatin1Char(':'), 0, 0).toLatin1().constData());
    QTest::mouseClick(p, Qt::LeftButton, {}, p->rect().center());
    return;
  }
  testkit::click(kit::control<QWidget>(w, s.toLatin1().constData()));
}

// What a screen reader says as Tab brings the focus to a box (a field or a
// drop-down list), as Orca says it: the frames it enters, each by what labels
// it or else its name, summed up by the labels in it that are related to
// nothing (its text: a note, a heading over options), then the box by its
// labels and name, its description and what it holds.
QString saidOnTab(QWidget* box) {
  QStringList said;
  for (QWidget* p = box->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(p);
    if (!a) continue;
    QStringList labels;
    for (const auto& r : a->relations(QAccessible::Label)) labels << r.first->text(QAccessible::Name);
    QStringList frame{labels.isEmpty() ? a->text(QAccessible::Name) : labels.join(QLatin1Char(' '))};
    frame += testkit::frameSummary(p);
    said.prepend(frame.join(QLatin1Char(' ')).trimmed());
  }
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
  said << kit::heardText(box);
  if (QAccessibleTextInterface* t = a->textInterface()) said << t->text(0, t->characterCount());
  else said << a->text(QAccessible::Value);
  said.removeAll(QString());
  return said.join(QLatin1Char(' '));
}

// The boxes of the window a Tab reaches.
QList<QWidget*> tabBoxes(QWidget* window) {
  QList<QWidget*> out;
  for (QWidget* w : window->findChildren<QWidget*>())
    if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) && w->isVisible() && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus))
      out << w;
  return out;
}

// A box is said in under 80 characters, and a note of the frame it stands
// in, said as the Tab enters the frame, in 210 at most; a Tab into EN ISO
// 5199's loads said every value of the frame first, 2,385 in all.
constexpr qsizetype kMostSaidOnTab = 250;

// The boxes of the window a Tab reaches said longer than that.
// Or says a value of a frame it enters (heard where the value shows, and
// the frame's values, all said first, drown the box).
QStringList saidLongOnTab(QWidget* window) {
  QStringList bad;
  for (QWidget* b : tabBoxes(window)) {
    if (const QString said = saidOnTab(b); said.size() > kMostSaidOnTab)
      bad << QStringLiteral("%1/%2 said in %3 characters: \"%4...\"")
                 .arg(window->objectName(), b->objectName())
                 .arg(said.size())
                 .arg(said.left(kMostSaidOnTab));
    for (QWidget* p = b->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
      const QStringList summary = testkit::frameSummary(p);
      for (QLabel* v : p->findChildren<QLabel*>())
        if (v->isVisible() && kit::showsValue(v) && summary.contains(kit::heardText(v)))
          bad << QStringLiteral("%1/%2 says %3 \"%4\" entering %5")
                     .arg(window->objectName(), b->objectName(), v->objectName(), kit::heardText(v), p->objectName());
    }
  }
  return bad;
}

// The window of a case, opened as a user opens it, the case taken.
kit::Form* openCase(const InPlace& c) {
  app::mainMenu()->setUnits(latin(c.units));
  app::mainMenu()->setExpfrom(latin(c.expfrom));
  if (c.before) {
    c.before();
    if (testing::Test::HasFatalFailure()) return nullptr;
  }
  if (c.openedBy) {
    const QString by = latin(c.openedBy);
    kit::Form* opener = kit::Forms::load(by.section(QLatin1Char('.'), 0, 0));
    EXPECT_NE(opener, nullptr);
    if (!opener) return nullptr;
    opener->show();
    testkit::click(kit::control<QWidget>(opener, by.section(QLatin1Char('.'), 1).toLatin1().constData()));
  }
  kit::Form* w = kit::Forms::load(latin(c.window));
  EXPECT_NE(w, nullptr);
  if (!w) return nullptr;
  w->show();
  testkit::resetMessages();
  for (const std::string& s : c.steps) take(w, s);
  return w;
}

// Every box of every module window as it opens, said short as a Tab reaches
// it.
TEST(ToldAtExecuteWalk, EveryBoxOfEveryWindowIsSaidShortAsTheTabReachesIt) {
  int boxes = 0;
  testkit::walkModuleWindows([&boxes](kit::Form* f) {
    boxes += int(tabBoxes(f).size());
    const QStringList bad = saidLongOnTab(f);
    EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
  });
  EXPECT_GT(boxes, 0);
}

// The options of a window that change what it computes and shows, each as
// it stood at an Execute of the walk: shown and open to choose, and chosen.
struct OptionsSeen {
  std::map<std::string, std::set<std::string>> shown, chosen;
  void note(kit::Form* w) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
      if (!qobject_cast<kit::OptionButton*>(b) && !qobject_cast<QCheckBox*>(b)) continue;
      // One greyed is no mode of the window (a code it does not offer).
      if (!b->isVisibleTo(w) || !b->isEnabled()) continue;
      const std::string name = b->objectName().toStdString();
      shown[w->objectName().toStdString()].insert(name);
      if (b->isChecked()) chosen[w->objectName().toStdString()].insert(name);
    }
  }
  // "window/option" of every option shown at an Execute and never chosen at one.
  std::vector<std::string> neverChosen() const {
    std::vector<std::string> out;
    for (const auto& [window, options] : shown)
      for (const std::string& o : options)
        if (!chosen.count(window) || !chosen.at(window).count(o)) out.push_back(window + "/" + o);
    return out;
  }
};

TEST(ToldAtExecuteWalk, EveryWindowShowingResultsInPlaceSaysThemAtEachExecute) {
  OptionsSeen options;
  std::vector<InPlace> all = cases();
  for (InPlace& c : otherModes()) all.push_back(std::move(c));
  for (const InPlace& c : all) {
    SCOPED_TRACE(std::string(c.window) + " " + testing::PrintToString(c.steps));
    kit::Form* w = openCase(c);
    if (!w) return;
    testkit::ScreenReader reader(w);
    reader.told();  // what the typing showed
    options.note(w);
    auto* execute = kit::control<QAbstractButton>(w, c.execute);
    // Pressed with the pointer, then by a screen reader's press action (it
    // clicks a moment later): the first and the next Execute alike.
    for (const bool pointer : {true, false}) {
      SCOPED_TRACE(pointer ? "clicked" : "pressed by the reader");
      if (pointer) {
        testkit::click(execute);
      } else {
        if (c.uncover) {
          testkit::click(kit::control<QAbstractButton>(w, c.uncover));
          reader.told();
        }
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(execute);
        ASSERT_TRUE(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      }
      QStringList told = reader.told();
      QTest::qWaitFor([&] { return !(told += reader.told()).isEmpty(); });
      EXPECT_TRUE(testkit::messages().empty()) << testkit::messages().back().text.toStdString();
      // One breath carrying the verdict or note.
      EXPECT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
      EXPECT_TRUE(!told.isEmpty() && told.front().contains(latin(c.said))) << told.join(QLatin1Char('|')).toStdString();
      if (c.noteAfter && !told.isEmpty())
        EXPECT_LT(told.front().indexOf(latin(c.said)), told.front().indexOf(latin(c.noteAfter)))
            << told.front().toStdString();
    }
    // And each box of the windows on view, results shown, said short as a
    // Tab reaches it.
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->isVisible()) {
        const QStringList bad = saidLongOnTab(t);
        EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
      }
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  // Every mode of every window walked: each option shown at an Execute was
  // chosen at one.
  std::string missing;
  for (const std::string& o : options.neverChosen()) missing += o + "\n";
  EXPECT_EQ(missing, "");
}

}  // namespace
