#include "workedcases.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/modulemanifest.h"
#include "datafiles/record.h"
#include "kit/ui/accessible.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "testkit.h"
#include "valuesshown.h"

namespace testkit {

const std::multimap<QString, Case>& workedCases() {
  static const std::multimap<QString, Case> all = {
      // API 610 golden A2, local axes, then Show Check.
      {QStringLiteral("Eqptloads"),
       {"eng",
        {{"Opteng"}, {"Option11"}, {"Option1"}, {"sucnb", "6"}, {"disnb", "4"}, {"vecsucx", "-10"},
         {"fxsuc", "900"}, {"fysuc", "-700"}, {"fzsuc", "600"}, {"mxsuc", "2000"}, {"mysuc", "-1200"},
         {"mzsuc", "1500"}, {"vecdisy", "4"}, {"vecdisz", "-15"}, {"fxdis", "500"}, {"fydis", "400"},
         {"fzdis", "-650"}, {"mxdis", "1500"}, {"mydis", "800"}, {"mzdis", "-1100"}, {"Cmdcalc"},
         {"apipumpout/commCheck"}}}},
      // NEMA SM-23 golden N1.
      {QStringLiteral("compressor"),
       {"eng",
        {{"Opt2noz"}, {"Optshaftx"}, {"nemafac", "1.00"}, {"calcnamenoz1", "Exhaust"}, {"dpnoz1", "100"}, {"nbnoz1", "6"},
         {"calcnamenoz2", "Inlet"}, {"dpnoz2", "200"}, {"nbnoz2", "12"}, {"noz1vx", "-30"}, {"noz1vy", "-20"},
         {"noz1vz", "10"}, {"noz1fx", "100"}, {"noz1fy", "-150"}, {"noz1fz", "80"}, {"noz1mx", "200"},
         {"noz1my", "120"}, {"noz1mz", "-150"}, {"noz2fx", "-200"}, {"noz2fy", "-400"}, {"noz2fz", "250"},
         {"noz2mx", "600"}, {"noz2my", "-300"}, {"noz2mz", "400"}, {"Cmddcalc"}, {"nemaout/Cmddocalc"}}}},
      // The same loads in SI: the load and allowable columns stay in English
      // units, as their headings say, beside the resultants in N.
      {QStringLiteral("compressor"),
       {"si",
        {{"Optsi"}, {"Opt2noz"}, {"Optshaftx"}, {"nemafac", "1.00"}, {"calcnamenoz1", "Exhaust"}, {"dpnoz1", "100"},
         {"nbnoz1", "6"}, {"calcnamenoz2", "Inlet"}, {"dpnoz2", "200"}, {"nbnoz2", "12"}, {"noz1vx", "-30"},
         {"noz1vy", "-20"}, {"noz1vz", "10"}, {"noz1fx", "1000"}, {"noz1fy", "-1500"}, {"noz1fz", "800"},
         {"noz1mx", "200"}, {"noz1my", "120"}, {"noz1mz", "-150"}, {"noz2fx", "-2000"}, {"noz2fy", "-4000"},
         {"noz2fz", "2500"}, {"noz2mx", "600"}, {"noz2my", "-300"}, {"noz2mz", "400"}, {"Cmddcalc"},
         {"nemaout/Cmddocalc"}},
        nullptr,
        {{"nemaout/frmr31", "Nozzle 1 FR + (MR/3)", "English Units"},
         {"nemaout/lblnozzallw1", "Nozzle 1 Allowable", "English Units"},
         {"nemaout/lblnozzallw2", "Nozzle 2 Allowable", "English Units"},
         {"nemaout/combres", "Fc + (Mc/2)", "English Units"},
         {"nemaout/comballw", "Combined allowable", "English Units"},
         {"nemaout/resfr", "Resultant Force", "N."},
         {"nemaout/resmomimp", "Resultant Moment", "lb.ft."}}}},
      // EN ISO 5199 Annex B golden case.
      {QStringLiteral("PumpEN5199"),
       {"si",
        {{"Optsteel"}, {"Option1"}, {"pump1a1b2"}, {"Optglobal"}, {"Optshaftx"}, {"nbs", "150"}, {"nbd", "100"},
         {"Ec", "200000"}, {"Eh", "186000"}, {"glfxs", "-2500"}, {"glfys", "-3000"}, {"glfzs", "1500"},
         {"glmxs", "1200"}, {"glmys", "900"}, {"glmzs", "-1700"}, {"glfxd", "1000"}, {"glfyd", "-2000"},
         {"glfzd", "800"}, {"glmxd", "500"}, {"glmyd", "700"}, {"glmzd", "-600"}, {"Comexecute"}}}},
      // The English six-elbow golden loop with its weights.
      {QStringLiteral("Pipeloop"),
       {"eng",
        {{"Opt90loop"}, {"india", "8.625"}, {"inwall", "0.322"}, {"inemod", "29.5"}, {"scin", "20000"},
         {"SHin", "20000"}, {"fcin", "1.0"}, {"basetemp", "70"}, {"Optemp", "230"}, {"Material", "Carbon steel"},
         {"expansion", "0.00186"}, {"infric", "0.3"}, {"inrad", "12"}, {"indima", "150"}, {"indimb", "10"},
         {"indimc", "6"}, {"indimd", "15"}, {"indime", "8"}, {"pwgt", "490"}, {"fwgt", "62.4"}, {"iwgt", "11"},
         {"ithk", "2"}, {"cwgt", "169"}, {"cthk", "0.04"}, {"loopin2/Command3"}, {"Command4"}},
        nullptr,
        // The developer view, shown by its Clear (which does nothing): its
        // register headings, not the load headings over them.
        {{"Loopin3/netwgt", "Wgt / unit length (ref.)", "lb/ft"}, {"Loopin3/b3mid", "Node 5 Midpoint", "psi"},
         {"loopin2/regcol2", "Register column", ""}, {"loopin2/regrow3", "Register row", ""}}}},
      // The English Z offset: its twelve end loads.
      {QStringLiteral("Pipeloop"),
       {"eng",
        {{"Optzloop"}, {"india", "8.625"}, {"inwall", "0.322"}, {"inemod", "29.5"}, {"scin", "20000"},
         {"SHin", "20000"}, {"fcin", "1.0"}, {"basetemp", "70"}, {"Optemp", "230"}, {"Material", "Carbon steel"},
         {"expansion", "0.00186"}, {"infric", "0.3"}, {"inrad", "12"}, {"indima", "30"}, {"indimb", "15"},
         {"indimc", "30"}, {"Command4"}},
        nullptr,
        // End B, a straight pipe's stress in the End column, heard by its node.
        {{"Loopin3/b3end", "Node 4", "psi"}, {"Loopin3/myb", "End B My", "lb.ft"}}}},
      // The golden SI sloping line, 168.3 x 7.11 mm.
      {QStringLiteral("spanchart"),
       {"si",
        {{"Command3"}, {"pipedensin", "7850"}, {"corin", "1.5"}, {"tolin", "12.5"}, {"stressin", "138"},
         {"modin", "203000"}, {"liqdensin", "1000"}, {"insuldensin", "140"}, {"insulthkin", "50"},
         {"claddensin", "2700"}, {"cladthkin", "0.5"}, {"dimlin", "100"}, {"dimbin", "50"}, {"deflin", "2.5"},
         {"slpdo", "168.3"}, {"slwt", "7.11"}, {"Comexec"}}}},
      // The jacketed hand case GoldenSi, all three stages (rates typed last:
      // a temperature or the ambient typed after them voids them).
      {QStringLiteral("jacketpipe"),
       {"si",
        {{"jdoin", "219.1"},  {"cdoin", "168.3"},  {"jthkin", "8.18"},  {"cthkin", "7.11"},
         {"ithkin", "50"},    {"clthkin", "0.8"},  {"jdenin", "7850"},  {"cdenin", "7850"},
         {"idenin", "130"},   {"cldenin", "2700"}, {"jcondenin", "5"},  {"ccondenin", "900"},
         {"emodjin", "193000"}, {"emodcin", "195000"}, {"presinj", "10"}, {"presinc", "16"},
         {"cajin", "1.5"},    {"cacin", "3.0"},    {"toljin", "12.5"},  {"tolcin", "12.5"},
         {"tempjin", "180"},  {"tempcin", "150"},  {"ambtempin", "20"}, {"plthkin", "16"},
         {"Poisin", "0.3"},   {"plcain", "1.5"},   {"exratejin", "1.212e-05"}, {"exratecin", "1.18715e-05"},
         {"Command15"}},
        nullptr,
        // A buckling length in the unit of its heading, not the stresses'
        // above it; a corroded plate's stress told from the new one's.
        {{"jktpipeout/Label94", "Jacket (New)", "m"},
         {"jktpipeout/Label145", "Corroded Pipe and Plate Jacket / Outer edge Annular Bending", "N/mm2"}}}},
      // The worked B31.3 tee with its ring, SI.
      {QStringLiteral("teedesign"),
       {"si",
        {{"dhin", "219.1"}, {"tnhin", "8.18"}, {"yhin", "0.4"}, {"EHin", "1"}, {"SHin", "137.9"}, {"tolhin", "12.5"},
         {"dbin", "168.3"}, {"tnbin", "7.11"}, {"ybin", "0.4"}, {"ebin", "1"}, {"sbin", "137.9"}, {"tolbin", "12.5"},
         {"pin", "60"}, {"cain", "1.5"}, {"betain", "75"}, {"lwbin", "7.1"}, {"win", "1"}, {"Optring"},
         {"drin", "280"}, {"trin", "8"}, {"lwrin", "6"}, {"srin", "137.9"}, {"Cmdcalc"}},
        nullptr,
        // The ring's summary by the captions beside it, not by its row number.
        {{"Label41", "Min. ring dia. for thk. Tr", ""}, {"Label45", "Max allowed ring dia. (2.d2)", ""}}}},
      // The worked mitre, SI: each result by the caption the screen shows.
      {QStringLiteral("Varicomp"),
       {"si",
        {{"cmdmitre"}, {"pin", "10"}, {"dhin", "610"}, {"thin", "9.52"}, {"tolhin", "12.5"}, {"cain", "1.5"},
         {"ehin", "1"}, {"shin", "138"}, {"win", "1"}, {"bangin", "15"}, {"bradin", "1000"}, {"mitrin", "3"},
         {"Command7"}},
        nullptr,
        {{"b313mitreout/Label15", "Allow. pressure, eq. 4a", "bar G."},
         {"b313mitreout/Label14", "Mid wall rad. r2", "mm."},
         {"b313mitreout/Label27", "r2( 1 + tan (theta)", ""}}}},
      // The worked blind and cap, SI.
      {QStringLiteral("Varicomp"),
       {"si",
        {{"cmdblind"}, {"pin", "40"}, {"shin", "138"}, {"ehin", "1"}, {"win", "1"}, {"tolhin", "250"}, {"cain", "1.5"},
         {"Command7"}},
        nullptr,
        {{"Label40", "Minimum thk. t(min)", "mm."}}}},
      {QStringLiteral("Varicomp"),
       {"si",
        {{"Cmdcap"}, {"dhin", "323.85"}, {"thin", "9.53"}, {"ehin", "1"}, {"shin", "138"}, {"pin", "40"}, {"cain", "3"},
         {"tolhin", "12.5"}, {"Command7"}}}},
      // Golden reducer R1, SI.
      {QStringLiteral("Reducer"),
       {"si",
        {{"LDoin", "1524"}, {"Lwtin", "20"}, {"Sdoin", "1016"}, {"Swtin", "20"}, {"LCin", "800"}, {"CAin", "3"},
         {"TOLin", "12.5"}, {"Pintin", "20"}, {"Pextin", "1"}, {"EHin", "186000"}, {"SAin", "184"},
         {"SHin", "170"}, {"YSambin", "260"}, {"YStin", "225"}, {"UTSambin", "485"}, {"Efacin", "1"},
         {"Poisin", "0.3"}, {"FAin", "-50000"}, {"MLin", "100000"}, {"MTin", "20000"}, {"Cwtin", "20"},
         {"Commexec"}, {"Redout/Command1"}},
        nullptr,
        // The unit ending a row's caption after the value; a ratio by its
        // caption alone, not as "Required"; a local stress under its table's
        // title.
        {{"Redout/Fxasigsm", "Meridional Stress sigma sm", "MPa"},
         {"Redout/Fxalim", "Allowable Compressive Stress Fxa", "MPa"},
         {"Redout/Label21", "Min wall thk., large cylinder Required", "mm."},
         {"Redout/Label24", "Half Apex Angle max 60 Actual", "deg."},
         {"Redout/Label35", "tc / tl ratio 1 <= tc / tl <= 2", ""},
         {"redout1/Label122", "External Pressure + external loads, Local Stresses sigma sm pos Large End Cyl.", "MPa"}}}},
      // Trunnion case 1, SI.
      {QStringLiteral("ArtY5000"),
       {"si",
        {{"Optdefine"}, {"Optfullpen"}, {"pdoin", "273.1"}, {"tpin", "9.27"}, {"cain", "1.5"}, {"mtpin", "12.5"},
         {"prin", "20"}, {"prmaxin", "22"}, {"scpin", "138"}, {"shpin", "130"}, {"sypin", "220"},
         {"ffacin", "1.0"}, {"tdoin", "168.3"}, {"ttin", "3.40"}, {"sctin", "138"}, {"shtin", "130"},
         {"sytin", "220"}, {"q1sin", "1500"}, {"q2sin", "1000"}, {"wsin", "6000"}, {"mnsin", "400"},
         {"mlsin", "300"}, {"mtsin", "100"}, {"q1oin", "2000"}, {"q2oin", "800"}, {"woin", "1500"},
         {"mnoin", "600"}, {"mloin", "500"}, {"mtoin", "100"}, {"q1ein", "1500"}, {"q2ein", "2500"},
         {"wein", "1000"}, {"mnein", "900"}, {"mlein", "1200"}, {"mtein", "200"}, {"mnstin", "200"},
         {"mlstin", "150"}, {"q1min", "4000"}, {"q2min", "3500"}, {"wmin", "8500"}, {"mnmin", "1700"},
         {"mlmin", "1800"}, {"mtmin", "400"}, {"Commexec"}}}},
      // The golden clamp joint, SI.
      {QStringLiteral("clampconnin"),
       {"si",
        {{"Optderdims"}, {"Optcomb"}, {"hubdo", "168.275"}, {"huba", "231.775"}, {"hubb", "142.875"},
         {"hubn", "193.675"}, {"hubt", "31.75"}, {"hubh", "38.1"}, {"hubhn", "19.05"}, {"hubca", "1.5875"},
         {"hubmu", "5"}, {"hubphi", "20"}, {"hubsa", "137.895"}, {"hubso", "129.621"}, {"clpbc", "184.15"},
         {"clpcw", "88.9"}, {"clpci", "219.075"}, {"clplh", "38.1"}, {"clplc", "12.7"}, {"clpct", "25.4"},
         {"clpsa", "137.895"}, {"clpso", "129.621"}, {"boltbd", "22.225"}, {"boltab", "270.322"},
         {"boltsa", "172.368"}, {"boltso", "172.368"}, {"gaskod", "180.975"}, {"gaskid", "152.4"},
         {"gasky", "68.9474"}, {"gaskm", "3"}, {"gasktg", "3.175"}, {"prs", "68.9474"}, {"mb", "2.71164"},
         {"fa", "4.44822"}, {"Command1"}, {"clampconnout/Command4"}}}},
      // The golden plain pipe under external pressure, English.
      {QStringLiteral("vaccol1"),
       {"eng",
        {{"Text1", "24"}, {"Text3", "0.25"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "1500"}, {"Text6", "27.0"},
         {"Text5", "500"}, {"Command1"}},
        nullptr,
        {{"Label68", "Maximum Allowable External Pressure", "bar"}}}},
      // The golden standard stiffening ring, then its steps and elements: the
      // inertias under their caption, each step and element under the
      // headings it shows under, no curve or point named that none shows.
      {QStringLiteral("vaccol1"),
       {"eng",
        {{"Optstandard"}, {"Text1", "24"}, {"Text3", "0.375"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "60"},
         {"Text6", "27.0"}, {"Text5", "500"}, {"extpresin", "15"}, {"useri", "3"}, {"usera", "2"}, {"usery", "2"},
         {"userx", "0.5"}, {"Command1"}, {"Command2"}, {"Command4"}, {"Command3"}},
        nullptr,
        {{"Label28", "Moment of Inertia Available", "in.^4"},
         {"diaga/Label296", "lo l / Do", ""},
         {"diagb/Label22", "INTERPOLATE A FROM B lo factor A", ""},
         {"diagb/Label30", "Interpolation points factor A", ""},
         {"stiff/Label37", "STANDARD SECTION Pipe wall Area", "in.2"}}}},
      // PSV open gas, SI, orifice K.
      {QStringLiteral("PSV"),
       {"si",
        {{"Optsi"}, {"Txtoutpipe", "168.3"}, {"Txtoutwall", "7.11"}, {"Text5", "100"}, {"Text3", "10"},
         {"Text11", "1"}, {"Text4", "10000"}, {"Text6", "28"}, {"Text12", "1.4"}, {"Text7", "1000"},
         {"orificebox", "K"}, {"Text14", "2"}, {"Cmdcalc"}}}},
      // The acoustic fatigue golden case, non-continuous service.
      {QStringLiteral("Acousticfatigue"),
       {"si",
        {{"P1", "100"}, {"P2", "5"}, {"T1", "60"}, {"T2", "50"}, {"W", "60"}, {"m", "20"}, {"kc", "1.3"},
         {"d1", "200"}, {"L1", "10"}, {"d2", "300"}, {"L2", "20"}, {"D3", "400"}, {"L3", "40"}, {"Optnon"},
         {"Command1"}, {"Comrec"}},
        nullptr,
        // Each level, length and velocity in the unit ending its caption or
        // heading, said after it; the source's bore by its section.
        {{"sspl0", "Source Sound Power", "dB"},
         {"d1c", "Section 1 Pipe Bore", "mm"},
         {"Acousticfatigue2/spl1", "Source to Point 1 Sound Power Level", "dB"},
         {"Acousticfatigue2/ds1", "Source to Point 1 Downstream Length Applied", "m"},
         {"Acousticfatigue2/m1", "Source to Point 1 Velocity", "m/s"},
         {"Acousticfatigue2/ml1", "Source to Point 1 Velocity Limit", "M/S"}}}},
      // The golden trunnion support, SI.
      {QStringLiteral("Supports"),
       {"si",
        {{"pipedo", "273.05"}, {"Pipewt", "9.27"}, {"pipeca", "1.5"}, {"pres", "20"}, {"allstr", "120"},
         {"trundo", "114.3"}, {"trunwt", "6.02"}, {"trunlen", "250"}, {"ffl", "8000"}, {"ffc", "6000"},
         {"ffa", "3000"}, {"tr", "0"}, {"lw", "6"}, {"Cmdcalc"}}}},
      // The SI riser on four points with rings: its component stresses under
      // the "(MPa)" shown left of their rows.
      {QStringLiteral("Supports"),
       {"si",
        {{"Optstack"}, {"pipedo", "323.85"}, {"Pipewt", "9.525"}, {"pipeca", "1.5875"}, {"pres", "10"},
         {"allstr", "200"}, {"dima", "150"}, {"dimb", "250"}, {"thk1", "10"}, {"thk2", "12"}, {"dimc", "100"},
         {"vertfor", "90"}, {"Option4"}, {"Cmdcalc"}},
        nullptr,
        {{"Label142", "At hanger loc. \u03c3Cp", "MPa"}, {"Label114", "At hanger loc. Allowable", "MPa"},
         {"Label147", "At mid-point: Allowable", "MPa"}}}},
      // The shoe case S3, English; then the wind case of the module's EN 1991 window.
      {QStringLiteral("Shoeheat"),
       {"eng",
        {{"Opteng"}, {"Option3"}, {"pipeod", "12.75"}, {"Pipewt", "0.406"}, {"Insulthk", "5"}, {"Shoelen", "14"},
         {"Platebw", "9"}, {"Shoeht", "10"}, {"Pltthk", "0.375"}, {"Pltwdth", "8"}, {"pltpw", "0.5"}, {"Pltk", "25"},
         {"plth1", "0.5"}, {"pltho", "3"}, {"Pipetemp", "750"}, {"Ambtemp", "90"}, {"Command2"}},
        nullptr,
        // A height tick by the title of its axis.
        {{"h00", "Height above baseplate", "in."}}}},
      {QStringLiteral("EN1991"),
       {"si",
        {{"vbmap", "22"}, {"A", "100"}, {"Z", "20"}, {"z01", "0.05"}, {"zmin1", "2"}, {"km1", "10"}, {"crz1", "1"},
         {"Izflat1", "0.15"}, {"kit1", "1"}, {"rho1", "1.226"}, {"cez1", "2"}, {"b1", "219.1"}, {"mu1", "0.000015"},
         {"k1", "0.05"}, {"Execute"}}}},
      // The refractory lining golden case, SI.
      {QStringLiteral("Refractory"),
       {"si",
        {{"pdoin", "273.05"}, {"pwtin", "9.271"}, {"Epin", "203000"}, {"rwtin", "50.8"}, {"rwgtin", "2002"},
         {"rarmin", "4.826"}, {"Commexec"}}}},
      // B31.3 NPS 10, SI.
      {QStringLiteral("wallthkin"),
       {"si",
        {{"Opt313"}, {"presin", "40"}, {"odin", "10"}, {"strin", "137.9"}, {"efacin", "0.85"}, {"wfacin", "1"},
         {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "3"}, {"Command5"}}}},
      // Elbows of B31.3 and B31.1: each result under the unit of the
      // table's corner.
      {QStringLiteral("wallthkin"),
       {"si",
        {{"Opt313"}, {"Optell"}, {"presin", "40"}, {"odin", "10"}, {"strin", "137.9"}, {"efacin", "1"},
         {"wfacin", "1"}, {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "3"}, {"radin", "381"}, {"Command5"}},
        nullptr,
        {{"Label147", "Intrados Bare minimum calc'd thk.", "mm"},
         {"Label152", "Extrados Min wall incl. corr. and tol.", "mm"}}}},
      {QStringLiteral("wallthkin"),
       {"si",
        {{"Opt311"}, {"Optell"}, {"presin", "60"}, {"odin", "8"}, {"strin", "120"}, {"efacin", "1"},
         {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "1.5"}, {"radin", "305"}, {"Command5"}},
        nullptr,
        {{"Label148", "Centre Line Bare minimum calc'd thk.", "mm"},
         {"Label151", "Centre Line Min wall incl. corr. and tol.", "mm"}}}},
      // Chapter IX, SI: the cyclic stress in the stress unit beside it.
      {QStringLiteral("wallthkin"),
       {"si",
        {{"Opt313chIX"}, {"Optsta1155"}, {"tempin", "273.1"}, {"presin", "1.0"}, {"odin", "0.5"}, {"strin", "1.5"},
         {"efacin", "12.5"}, {"wfacin", "700"}, {"yfacin", "350"}, {"tolin", "140"}, {"corin", "100"}, {"Command5"}}}},
      // A B31.1 run of sizes 1 to 4 in., SI: each size once, each wall after
      // its size; the rows past the run show noughts.
      {QStringLiteral("wallthkin"),
       {"si",
        {{"Opt311"}, {"Optmanysize"}, {"presin", "103.42"}, {"strin", "103.42"}, {"efacin", "1"}, {"yfacin", "0.4"},
         {"tolin", "12.5"}, {"corin", "1.5875"}, {"Listmin", "5"}, {"Listmax", "12"}, {"Command5"}},
        nullptr,
        {{"Label29", "Pipe n.b.", "in."}, {"Label99", "Pipe n.b. 2.5 Nearest standard wall", "mm"}}}},
      // NPS 3 with its weights' densities and thicknesses.
      {QStringLiteral("pipedata"),
       {"si",
        {{"pipelist", "40"}, {"pwgt", "7850"}, {"fwgt", "1000"}, {"iwgt", "140"}, {"ithk", "50"}, {"cwgt", "2700"},
         {"cthk", "1"}, {"Cmdcalcwgt"}},
        nullptr,
        // The equivalent insulation's thickness under the words over it,
        // not under "DENSITY", which stands over the density.
        {{"Label33", "Use with pipe-stress programs that do not have inputs for cladding mass and thk. ENTER INSUL. THK.",
          "mm"}}}},
      // A 3.0 D bend of that pipe: each CEN factor under its table's heading.
      {QStringLiteral("Sifcalc"),
       {"si",
        {{"bend3d"}},
        nullptr,
        {{"cenk1", "Table F-1 k", ""}, {"cenk3", "Table F-3 k", ""},
         {"b313h", "Flex characteristic h App. D calc.", ""}}}},
      // The first equal size fitting; the first valve size.
      {QStringLiteral("compdims"), {"si", {{"fitlist", "0"}, {"singlist", "0"}}}},
      {QStringLiteral("valvedims"), {"eng", {{"vlvlist", "0"}}}},
      // The saved PD 5500 flange case in English units; F, a shape factor
      // like the six beside it, not "F Shape Factors" by the heading above.
      {QStringLiteral("Flangeinput1"),
       {"eng", {{"Commandexec"}, {"asmeout1/Command2"}}, "english_pd5500_rf_pw.flg",
        {{"asmeout2/lblffi", "F", ""}, {"nonmand/Label12", "For F(l) and V(l) h/h0 limits: 0.1 <= (h/h0) <= 2.0 actual", ""}}}},
      // A flat plate to VIII-1 whose ring fails at design: its two rows under
      // headings drawn as four labels; the moduli in the note's psi x 10^6.
      {QStringLiteral("Flangeinput1"),
       {"eng",
        {{"asmeout1/Command1"}, {"Command3"}, {"Commuser"}, {"Optflatpl"}, {"Optflatf"}, {"Optasme"}, {"Optponly"}, {"Texta", "26.5"}, {"Textb", "12.75"},
         {"Textc", "22.5"}, {"Textt", "5.898"}, {"Texte", "27.0"}, {"Textec", "29.4"},
         {"Textgdi", "13.75"}, {"Textgdo", "15.75"}, {"Textm", "3"}, {"Texty", "10000"}, {"Textnb", "16"}, {"Textbd", "2"}, {"Textba", "2.30"}, {"Textbhd", "2.125"}, {"Textp", "2500"},
         {"Textfc", "17500"}, {"Textfh", "17500"}, {"textbc", "19200"}, {"Textbh", "19200"}, {"Commandexec"}},
        nullptr,
        {{"Texte", "E. hot", "psi x 10^6"},
         {"Textec", "E. cold", "psi x 10^6"},
         {"asmeout1/Label18", "Flange ring Bolt-up", ""},
         {"asmeout1/Label19", "Flange ring Bolt-up Allw", ""},
         {"asmeout1/Label20", "Flange ring Bolt-up %Allw.", ""},
         {"asmeout1/Label21", "Flange ring Design", ""},
         {"asmeout1/Label22", "Flange ring Design Allw.", ""},
         {"asmeout1/Label23", "Flange ring Design %Allw.", ""},
         {"asmeout1/Label32", "Bolts Bolt-up %Allw.", ""},
         {"asmeout1/Label35", "Bolts Design %Allw.", ""}}}},
      // The quick calculations' worked cases.
      // The example's temperatures under their column's caption and unit,
      // not under its title.
      {QStringLiteral("qcalcinter"),
       {"si",
        {{"Text1", "730"}, {"Text2", "700"}, {"Text3", "750"}, {"Text4", "16.5"}, {"Text5", "13.0"}, {"Command1"}},
        nullptr,
        {{"extlo", "Interpolate from table A-1", "deg F"}}}},
      {QStringLiteral("qcalcelong"),
       {"si", {{"Text1", "323.9"}, {"Text2", "9.53"}, {"Text3", "200000"}, {"Text4", "0.3"}, {"Text5", "100"}, {"Command1"}}}},
      // The skirt in both systems, each chosen on the quick calculations' menu
      // (English first: the menu's later windows take its system).
      {QStringLiteral("qcalcskirt"),
       {"eng",
        {{"Varicalcs/Opteng"}, {"ambt", "68"}, {"temptop", "750"}, {"heighth", "100"}, {"thk", "0.5"}, {"Option1"},
         {"Command1"}}}},
      {QStringLiteral("qcalcskirt"),
       {"si",
        {{"Varicalcs/Optsi"}, {"ambt", "20"}, {"temptop", "400"}, {"heighth", "2500"}, {"thk", "12"}, {"Option1"},
         {"Command1"}}}},
      {QStringLiteral("qcalcslug"),
       {"si",
        {{"Text1", "L-101"}, {"Text2", "219.1"}, {"Text3", "8.18"}, {"Text4", "10"}, {"Text5", "1000"}, {"Text6", "45"},
         {"Command1"}}}},
      {QStringLiteral("qcalcflg"),
       {"si",
        {{"Text1", "269.875"}, {"Text2", "194.84"}, {"Text3", "12"}, {"Text4", "215.9"}, {"Text5", "5.1"},
         {"Text6", "248"}, {"Command1"}}}},
      // Thermal expansion of the first material, 20 to 200 deg C.
      // Its English twin first (68 to 392 deg F), by the window's own switch.
      {QStringLiteral("qcalcexp"),
       {"eng", {{"Opteng"}, {"basetemp", "68"}, {"destemp", "392"}, {"matlist", "0"}, {"Execute"}}}},
      {QStringLiteral("qcalcexp"),
       {"si", {{"Optsi"}, {"basetemp", "20"}, {"destemp", "200"}, {"matlist", "0"}, {"Execute"}}}},
  };
  return all;
}

namespace {
bool executes(const QPushButton* b) {
  return kit::captionAsRead(b->text()).simplified().startsWith(QLatin1String("Execute"), Qt::CaseInsensitive);
}
}  // namespace

void act(kit::Form* f, const Step& s) {
  // "<window>/<control>": a control of a window the case opened.
  const QString path = QString::fromLatin1(s.control);
  if (path.contains(QLatin1Char('/'))) f = kit::Forms::find(path.section(QLatin1Char('/'), 0, 0));
  ASSERT_NE(f, nullptr) << s.control;
  // A window walked before is brought back to be used, as a user does.
  if (!f->isVisible()) {
    f->show();
    QApplication::processEvents();
  }
  QWidget* c = kit::control<QWidget>(f, path.section(QLatin1Char('/'), -1).toLatin1().constData());
  ASSERT_NE(c, nullptr) << s.control;
  if (!s.text) return testkit::click(c);
  if (auto* list = qobject_cast<QAbstractItemView*>(c)) return testkit::clickRow(list, QString::fromLatin1(s.text).toInt());
  if (auto* box = qobject_cast<QComboBox*>(c)) {
    // The entry that starts with the text, reached by the arrow keys.
    const int want = box->findText(QString::fromLatin1(s.text), Qt::MatchStartsWith);
    ASSERT_GE(want, 0) << s.control << " " << s.text;
    box->setFocus();
    while (box->currentIndex() < want) QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > want) QTest::keyClick(box, Qt::Key_Up);
    return;
  }
  auto* e = qobject_cast<QLineEdit*>(c);
  ASSERT_NE(e, nullptr) << s.control;
  const QString text = QString::fromLatin1(s.text);
  if (!text.contains(QLatin1Char('e'))) return testkit::type(e, text);
  QGuiApplication::clipboard()->setText(text);
  e->setFocus();
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
}

const QSet<QString>& listedWindows() {
  static const QSet<QString> names = [] {
    QSet<QString> n;
    for (const app::ModuleSpec& m : app::modules())
      for (const app::WindowFactory& w : m.windows) n.insert(QString::fromLatin1(w.name));
    return n;
  }();
  return names;
}

void runCase(kit::Form* f, const Case* c) {
  testkit::resetMessages();
  if (!c) {
    for (QPushButton* b : f->findChildren<QPushButton*>())
      if (b->isVisible() && b->isEnabled() && executes(b)) testkit::click(b);
    return;
  }
  if (c->file)
    for (const app::ModuleSpec& m : app::modules())
      for (const app::DataFileSpec& d : m.dataFiles)
        if (f->objectName() == QLatin1String(d.window))
          ASSERT_EQ(datafiles::loadRecord(*datafiles::findRecord(QString::fromLatin1(d.code)),
                                          QStringLiteral(KARVELL_TEST_DATA "/") + QString::fromLatin1(c->file)),
                    QString());
  const std::vector<Step>& steps = c->steps;
  for (size_t i = 0; i + 1 < steps.size(); ++i) act(f, steps[i]);
  const QStringList before = testkit::valuesShown();
  act(f, steps.back());
  QApplication::processEvents();
  // Its notes are answered; a refusal shows no new values.
  QStringList said;
  for (const kit::MsgRequest& m : testkit::messages()) said << m.text;
  const QStringList after = testkit::valuesShown();
  EXPECT_TRUE(after != before && after.size() >= before.size()) << "no results: " << said.join(QLatin1Char('|')).toStdString();
}

}  // namespace testkit
