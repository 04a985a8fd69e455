#pragma once
// Heat flow through a pipe support shoe whose upper part sits in the pipe's
// insulation: a lumped one-dimensional balance between conduction down the
// shoe plates, k A (T1 - T) / y, and convection from the base plate area,
// h Ab (T - Ta), solved in closed form for the temperature T at depth y below
// the pipe. The insulated zone uses the insulation's coefficient, the exposed
// zone that of still air, started from the temperature a shoe in air all
// along would need at the pipe to reach the insulation-end temperature.
// Works in English units: in (geometry), ft (depths, areas in ft2),
// Btu/hr.ft.degF, Btu/hr.ft2.degF, degF.
#include <QString>
#include <QStringList>
#include <array>

namespace shoeheat_wind {

// The window's shoe type options Option1 .. Option3.
enum class ShoeType { TwoAxialPlates = 1, SinglePlateOrTee = 2, TwoAxialPlatesWeb = 3 };

inline constexpr const char* kShoeMissing = "Fatal Error -  Essential input data is missing or invalid.";
// Reasons: the window names the refused field before them (kit::namedRefusal).
inline constexpr const char* kShoeNoCoefficient =
    "enter a heat transfer coefficient above 0 here or for the other plate face.";
inline constexpr const char* kShoeEnterTemperature = "enter a temperature.";
inline constexpr const char* kShoeNoRange = "No temperature range found";
inline constexpr const char* kShoeInsulTooThick = "Insulation thickness is greater than the shoe height.";
// Geometry that is no pipe or no shoe, each naming the dimension at fault.
inline constexpr const char* kShoeWallTooThick =
    "Fatal Error - Pipe wall thickness must be less than half the pipe OD.";
// In.: NPS 96 (96 in.) is the largest pipe on shoes; 127.5 in. (a 12.75 in.
// pipe typed ten times over) is refused.
inline constexpr double kShoeMaxOd = 100;
inline constexpr const char* kShoeOdTooLarge =
    "no pipe shoe is made for a pipe above 100 in. (0 < value <= 100 in.).";
inline constexpr const char* kShoePlatesOffPipe =
    "the axial plates miss the pipe: (P + W) / 2 must be less than the pipe radius.";

// The fourteen fields as the window reads them (leading number of each text),
// in the units the window shows. Member names are the fields' names.
struct ShoeEntries {
  bool si = false;  // Optsi chosen (Opteng otherwise)
  ShoeType type = ShoeType::SinglePlateOrTee;
  double pipeod = 0;    // pipe outside diameter D, in. in both systems
  double Pipewt = 0;    // pipe wall thickness, in. in both systems (checked, not used)
  double Insulthk = 0;  // insulation thickness, in. / mm
  double Shoelen = 0;   // shoe length Ls, in. / mm
  double Platebw = 0;   // base plate width Bw, in. / mm
  double Shoeht = 0;    // height L from the base plate to the bottom of the pipe, in. / mm
  double Pltthk = 0;    // vertical plate thickness P, in. / mm
  double Pltwdth = 0;   // dimension W between the two axial plates, in. / mm
  double pltpw = 0;     // web plate thickness Pw, in. / mm
  double Pltk = 0;      // plate thermal conductivity k, Btu/hr.ft.degF / W/m.K
  double plth1 = 0;     // convection coefficient in the insulation hi, Btu/hr.ft2.degF / W/m2.K
  double pltho = 0;     // convection coefficient in air ho, Btu/hr.ft2.degF / W/m2.K
  double Pipetemp = 0;  // pipe wall temperature Tp, degF / degC
  double Ambtemp = 0;   // ambient temperature Ta, degF / degC
  // The temperature fields hold no number (0 degrees is a temperature, an
  // empty field is not).
  bool PipetempEmpty = false;
  bool AmbtempEmpty = false;
};

// The same inputs in working units.
struct ShoeInput {
  ShoeType type = ShoeType::SinglePlateOrTee;
  bool si = false;  // results shown in mm and degC
  double D = 0;      // pipe outside diameter, in
  double wall = 0;   // pipe wall thickness, in
  double insul = 0;  // insulation thickness, in
  double Ls = 0;     // shoe length, in
  double Bw = 0;     // base plate width, in
  double L = 0;      // base plate to bottom of pipe, in
  double P = 0;      // vertical plate thickness, in
  double W = 0;      // dimension between the axial plates, in
  double Pw = 0;     // web plate thickness, in
  double k = 0;      // plate conductivity, Btu/hr.ft.degF
  double hi = 0;     // coefficient in the insulation, Btu/hr.ft2.degF
  double ho = 0;     // coefficient in air, Btu/hr.ft2.degF
  double Tp = 0;     // pipe wall temperature, degF
  double Ta = 0;     // ambient temperature, degF
};

// Window entries to working units (mm / 25.4, W/m.K x 0.5779, W/m2.K / 5.678,
// degC x 1.8 + 32 under SI; as entered under English).
ShoeInput Getvals(const ShoeEntries& e);

struct ShoeGeometry {
  double A = 0;   // conductive area, the plates' cross-section, ft2
  double Ab = 0;  // base plate area, ft2
  double H = 0;   // conductive height, ft
  // r^2 - ((P + W)/2)^2 of the two-plate shoes, in2: where the plates stand
  // off the centre line further than the pipe radius it is negative and the
  // plates never reach the pipe. 0 for the single plate.
  double radicand = 0;
};
ShoeGeometry shoeGeometry(const ShoeInput& in);

// Temperature at depth y (ft) from start temperature T1 (degF) with
// coefficient h: T = (k A T1 + h Ab y Ta) / (k A + h Ab y).
double tempaty(const ShoeInput& in, const ShoeGeometry& g, double T1, double h, double y);
// tempaty solved for T1: the start temperature that reaches Tt at depth y.
double tempwithinsul(const ShoeInput& in, const ShoeGeometry& g, double Tt, double h, double y);

// One point of the temperature curve.
struct CurvePoint {
  double depth = 0;  // below the pipe end of the shoe, ft
  double temp = 0;   // degF
  double x = 0;      // plot twips (whole)
  double y = 0;      // plot twips (whole, but for the insulated run of a hot pipe)
};

// The temperature plot's numbers: frame orientation, tick values and the
// curve. Plot twips: origin top left of the plot area, y down; the
// temperature axis runs from (500, 100) to (500, 5100), the height axis from
// (500, 5100) to (5500, 5100).
struct ShoePlot {
  bool hot = false;        // pipe above ambient: pipe temperature at the top
  bool tempLabels = false; // pipe and ambient differ: the temperature ticks get values
  double titleLeft = -1;   // Label33 Left: 2500 hot, 800 cold, -1 leave as it is
  bool si = false;         // deg.C and mm on the axes
  // Plot temperatures in the shown unit (degF, or degC under SI).
  double start = 0, end = 0, range = 0;
  std::array<double, 11> v{};  // temperature ticks v00 .. v10, rounded down, shown unit
  std::array<double, 11> h{};  // height ticks h00 .. h10 above the base plate, in. / mm
  // The curve: a point at curveStart, 50 lines through the insulation, then
  // from the last of them 50 lines through the exposed zone to the base plate.
  CurvePoint curveStart;
  std::array<CurvePoint, 50> run1{};
  std::array<CurvePoint, 50> run2{};
};

// The fixed frame of the plot, in plot twips: what doplot draws whatever the
// temperatures, and where its labels stand (Left, Top of each label).
struct PlotLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct PlotPlace {
  double left = 0, top = 0;
};
struct ShoePlotFrame {
  // The temperature axis, the height axis, ten temperature ticks from the top
  // down (none at the origin), ten height ticks left to right.
  std::array<PlotLine, 22> lines{};
  std::array<PlotPlace, 11> v{};  // v00 .. v10, each centred on its division
  std::array<PlotPlace, 11> h{};  // h00 .. h10, each centred under its tick
  PlotPlace vaxisname, haxisname;
  double titleTop = 0;  // Label33
};
ShoePlotFrame shoePlotFrame();

// Frame numbers (ticks and labels) for pipe, ambient and base plate
// temperatures in degF and the conductive height H in ft.
ShoePlot doplot(double Tp, double Ta, double Tb, double H, bool si);

// Plot position of depth d (ft) and temperature T (degF), unrounded.
// R is the temperature range in degF.
double plotX(double d, double H);
double plotY(double T, double Tp, double R, bool hot);

struct ShoeResult {
  QString fatal;  // empty when calculated
  QString focus;  // field to take the focus with the message; may be empty
  QStringList among;  // fields the refusal weighs against each other (ShoeCheck::among)
  bool si = false;
  ShoeType type = ShoeType::SinglePlateOrTee;
  ShoeGeometry geo;
  double s = 0;    // insulation thickness, ft
  double Tei = 0;  // temperature at the end of the insulation, degF
  double T1x = 0;  // start temperature of the exposed zone at depth 0, degF
  double Tb = 0;   // temperature at the base plate, degF
  // As the window shows them.
  double heightShown = 0;  // conductive height, in. / mm
  double areaShown = 0;    // conductive area, in2 / mm2
  double teiShown = 0;     // degF / degC
  double tbShown = 0;      // degF / degC
  ShoePlot plot;
};

struct ShoeCheck {
  QString message;  // empty when every check passes
  QString focus;    // the field that failed
  // Fields weighed against each other (the wall against the diameter),
  // focus first: the window names the one of them typed last, focus where
  // none was typed (a file read).
  QStringList among = {};
  bool ok() const { return message.isEmpty(); }
};

// The input checks, stopping at the first failure: each field on its own,
// in the window's order (checkFields), then the fields against each other
// (checkRelations: the wall within the radius, the plates on the pipe, a
// temperature range, the insulation within the shoe height). The window
// holds every field to its band between the two, so a slipped value is
// named in its own field before a relation blames another.
ShoeCheck checkFields(const ShoeEntries& e);
ShoeCheck checkRelations(const ShoeEntries& e);
ShoeCheck errorchecker(const ShoeEntries& e);

// The calculation on inputs that passed the checks: geometry, the two zones,
// shown values and the plot. A result that does not come out finite (absurdly
// large or small entries) is refused with the missing-data message.
ShoeResult docalc(const ShoeInput& in);

// Execute: the checks, then the calculation.
ShoeResult execute(const ShoeEntries& e);

}  // namespace shoeheat_wind
