#pragma once
// The one table of input ranges. Every numeric input of every window is of a
// kind (Quantity) with a band: the code's own bound where the code gives one
// (the clause is cited beside the row), else a plausibility band that no real
// design leaves (the README lists these). A field declares its kind and the
// unit it is typed in under each unit system; the entry check holds the typed
// value to the band converted into that unit, and the refusal names the field
// and states the band in the field's own unit.
//
// Qt Core only: the calculations' own checks may use it without widgets.
#include <QString>
#include <optional>
#include <span>

namespace kit {

// What physical quantity a unit measures; a field's units and its quantity
// must agree.
enum class Dimension : unsigned char { None, Length, Pressure, Stress, Modulus, Temperature, Density,
                                       Viscosity, Force, Moment, MassFlow, Area, Angle, Mass, Velocity,
                                       Conductivity, FilmCoefficient };

// The units fields are typed in. Each converts to its dimension's base unit
// (mm, bar, MPa, GPa, deg C, kg/m3, m2/s, N, N.m, kg/s, mm2, deg, kg, m/s,
// W/m.K, W/m2.K).
enum class Unit : unsigned char {
  None,  // a pure number (factors, ratios, counts)
  Mm, Cm, M, Km, In, Ft,
  Bar, KPa, Pa, MPaP, Psi, KsiP,     // pressures (MPaP, KsiP: a pressure typed in MPa or ksi)
  MPa, Psi_S, Ksi, KPaS,             // stresses (Psi_S: a stress in psi; KPaS: a stress in kPa)
  GPa, MPaE, Msi, PsiE,              // moduli: GPa, MPa, 10^6 psi, psi
  DegC, DegF, Kelvin, Rankine,
  KgM3, LbFt3, LbIn3,
  M2s, Ft2s, CSt,                    // kinematic viscosity
  N, KN, Lbf, Kip,
  Nm, KNm, LbfFt, LbfIn,
  KgS, KgH, LbS, LbH,
  Mm2, Cm2, In2,
  Deg,
  Kg, Lb,
  MPerS,                             // a velocity (wind speed), m/s
  FtPerS,                            // a velocity, ft/s
  // Thermal conductivity and heat transfer (film) coefficient, converted by
  // the factors the pipe shoe calculation defines.
  WPerMK, BtuPerHrFtF, WPerM2K, BtuPerHrFt2F,
  // Units of bands a field holds of its own (named in its refusal, never
  // converted): second moment of area, load per length of circumference.
  Mm4, In4, NPerMm, LbfPerIn,
};

// The kinds of input. Bands are held in the dimension's base unit.
enum class Quantity : unsigned char {
  None,             // undeclared: the window walk requires every field to declare its kind
  Text,             // a field of words (titles, names, file names): never checked
  Efficiency,       // joint, weld or casting quality factor E, 0 < E <= 1
  WeldReduction,    // weld joint strength reduction factor W, 0.5 <= W <= 1
  CoefficientY,     // wall thickness coefficient Y, 0 <= Y <= 0.7
  DesignFactorF,    // B31.8 design factor F, 0 < F <= 0.80
  DesignFactorB314, // B31.4 design factor, 0 < F <= 0.72
  TemperatureFactorT, // B31.8 temperature derating factor T, 0 < T <= 1
  StressRangeFactor,  // B31.3 stress range factor f, 0.15 <= f <= 1.2
  Fraction,         // a factor or ratio between 0 and 1 inclusive
  Percent,          // a percentage, 0 <= x < 100
  MillTolerance,    // a pipe's mill under-tolerance in percent: 0 (none), or 0.25 to 50 %
  FrictionCoefficient,
  Factor,           // a positive dimensionless multiplier (load, dynamic, shape factors)
  Count,            // a whole count (bolts, supports, points)
  Pressure,         // gauge design pressure: full vacuum to the plausibility top
  InternalPressure, // gauge pressure of a clause for internal pressure only: 0 upward
  ExternalPressure, // external pressure (a positive value of the pressure outside)
  AbsolutePressure,
  Stress,           // a yield or tensile strength of any metal, bolting included
  GasketStress,     // gasket seating stress y (VIII-1 Table 2-5.1), 0 upward
  Modulus,          // Young's modulus of a metal (the window's method is for metallic pipe)
  ModulusWithPlastics, // Young's modulus where the window serves plastic pipe as well
  Temperature,      // a design or metal temperature
  MetalTemperature, // the design temperature of metallic pipe
  ExpansionCoefficient, // linear thermal expansion coefficient, per deg C
  Density,          // any density: gases, liquids and solids
  MaterialDensity,  // the density of a pipe's material, metal or plastic (0: no weight)
  FluidDensity,     // the density of a pipe's contents, gas or liquid (0: empty)
  LiquidDensity,    // the density of a liquid
  InsulationDensity,// the density of thermal insulation or fireproofing (0: none)
  CladdingDensity,  // the density of a cladding or jacketing sheet (0: none)
  RefractoryDensity,// the density of a refractory lining
  Viscosity,        // kinematic viscosity
  MolecularWeight,  // kg/kmol
  RatioSpecificHeat,// k = cp/cv
  Length,           // a dimension: diameter, wall, span, height (0 upward)
  PipeDiameter,     // a pipe's outside diameter
  BendRadius,       // the bend radius of an elbow or bend
  LayerThickness,   // the thickness of insulation, fireproofing or a lining
  CladdingThickness,// the thickness of a cladding or jacketing sheet
  SupportDimension, // the contact length or width of a pipe support
  Deflection,       // an allowed deflection of a span
  FlangeDimension,  // a dimension of a bolted flange joint (0 upward)
  Allowance,        // corrosion or mill allowance, a length 0 upward
  Offset,           // a signed length (displacements, set-overs)
  Force,            // a signed force
  Moment,           // a signed moment
  MassFlow,
  Area,
  Angle,            // 0 to 360 degrees
  Mass,
  AllowableStress,  // a code allowable stress of pipe, piping parts, VIII-1 and EN vessel parts and bolting
  VesselAllowable,  // an allowable of VIII-2 Tables 5A and 5B (VIII-2 flanges, conical reducers)
  // Kinds of the flange joints (VIII-1 Appendix 2, VIII-2, CEN).
  FlangeOutsideDiameter, // outside diameter A of a flange
  FlangeHubThickness, // hub thickness g0 and g1 of a flange
  FlangeThickness,    // thickness t of a flange ring or a blind (flat plate)
  FlangeLength,       // hub length h and neck length L of a flange
  FacingHeight,       // raised face height rf (the lap thickness of a lap joint)
  RingJointWidth,     // width w of a ring joint gasket
  BoltDiameter,       // diameter of a flange bolt and of its hole
  BoltRootArea,       // root area of one flange bolt
  FlangeGasketM,      // gasket factor m (VIII-1 Table 2-5.1): 0, or the tables' range
  FlangeGasketY,      // gasket seating stress y (VIII-1 Table 2-5.1)
  FlangePressure,     // internal design pressure of a bolted flange joint
  FlangeAllowance,    // corrosion allowance of a flange
  // (end of the flange joints)
  // Kinds of the EN 1591-1 flange joints.
  En1591Diameter,       // a bore, pipe O.D. or gasket inside diameter of a joint
  En1591CircleDiameter, // a bolt circle, flange O.D., raised face, gasket O.D. or ring pitch diameter
  En1591HubThickness,   // a shell or hub thickness e1, e2, es
  En1591RingThickness,  // a flange ring thickness eF, eP
  En1591HubLength,      // a hub's taper or parallel length
  En1591BoltDiameter,   // a bolt's nominal, effective or shank diameter, or its hole
  En1591BoltLength,     // a bolt's effective or shank length
  En1591BoltArea,       // the stress area of one bolt
  En1591BoltFriction,   // thread and nut-face friction coefficients
  En1591GasketStress,   // a gasket's minimum or maximum compressive stress Q0min, Qmax
  En1591GasketThickness,// a flat, spiral-wound or jacketed gasket's thickness eG
  En1591RingDimension,  // a ring-type joint's ring width and height, groove width and depth
  En1591Temperature,    // a flange, bolt or gasket design temperature
  En1591Pressure,       // design and test pressure of a joint
  En1591Force,          // an external axial force on a joint
  En1591Moment,         // an external bending moment on a joint
  En1591MetalExpansion, // the expansion coefficient of a flange's or bolt's metal
  // (end of the EN 1591-1 flange joints)
  // Kinds of the pipe loops, spans and pipe data.
  PoissonRatio,     // Poisson's ratio of a pipe's material
  TeeDimension,     // a tee's crotch radius rx, crotch thickness Tc or pad thickness Tp (0: none)
  // (end of the pipe loops, spans and pipe data)
  // Kinds of the quick calculations.
  AmbientTemperature, // the air around a plant item, or the temperature a pipe is built at
  SkirtHeight,      // the height of a vessel's support skirt
  SkirtWall,        // the wall thickness of a vessel's support skirt
  BoltCircle,       // a piping flange's bolt circle diameter (quick flange moments)
  GasketDiameter,   // a piping flange gasket's outside diameter (quick flange moments)
  BoltArea,         // the area of one flange bolt (quick flange moments)
  // (end of the quick calculations)
  // Kinds of the jacketed pipe, refractory lining, wall thickness and external pressure.
  PipeWallThickness,   // the wall of a pipe, or a flat closure plate
  JacketedDiameter,    // the outside diameter of a jacketed pipe's jacket or core
  CodePipeDiameter,    // the outside diameter or nominal size of B31 pipe or tube (wall thickness)
  JacketedPressure,    // the internal pressure of a jacketed pipe's core or annulus
  PipeExternalPressure,// the external pressure on pipe (vacuum, jackets, subsea)
  CorrosionAllowance,  // a corrosion, erosion and thread allowance
  LinePipeYield,       // the specified minimum yield strength of steel line pipe (B31.4, B31.8)
  ChapterIXAllowable,  // B31.3 Chapter IX allowable sustained stress S
  FatigueIntensity,    // B31.3 Chapter IX allowable stress intensity Sa from a fatigue curve
  LiningThickness,     // the thickness of a refractory lining
  RuptureModulus,      // the modulus of rupture of a refractory lining
  StiffenerDimension,  // a dimension of a ring stiffener's section
  StiffenerArea,       // the area of a ring stiffener's section
  ExternalPipeDiameter,// the outside diameter of pipe or a penstock under external pressure
  PowerPipingPressure, // the internal pressure of B31.1 power piping
  LinePipeDiameter,    // the outside diameter of B31.4 and B31.8 pipeline pipe or tube
  ChapterIXDiameter,   // the outside diameter of B31.3 Chapter IX high-pressure pipe or tube
  // (end of the jacketed pipe, refractory lining, wall thickness and external pressure)
  // Kinds of the relief valves, shoes, wind and acoustic vibration.
  SetPressure,        // the gauge set pressure of a relief valve or rupture disc, above 0
  ReliefTemperature,  // the temperature of a gas relieved, blown down or let down
  ReliefMassFlow,     // the mass flow through one relief, blow-down or letdown device
  ReliefPipeDiameter, // the outside diameter of a relief valve's inlet or outlet pipe
  ReliefPipeWall,     // the wall of a relief valve's inlet or outlet pipe
  ShoeDimension,      // a pipe shoe's length, base plate width and height to the pipe
  ShoePlateThickness, // the thickness of a pipe shoe's plates
  // (end of the relief valves, shoes, wind and acoustic vibration)
  // Kinds of the clamps, supports, trunnions and reducers.
  ClampDimension,   // a hub, clamp or gasket dimension of a clamp connector
  ClampGasketThickness, // the thickness of a clamp connector's gasket or seal ring
  ClampBoltDiameter,    // the diameter of a clamp's lug bolts
  ClampBoltArea,        // the root area of one lug bolt
  SupportLength,    // a trunnion's or dummy leg's length, a riser bracket's dimension
  SupportPlateThickness, // a reinforcing pad, bracket plate or stiffener ring (0: none)
  AttachmentWeldLeg,// the fillet weld leg of a trunnion's attachment (0: none)
  TrunnionForce,    // a load on one trunnion
  TrunnionMoment,   // a moment on one trunnion
  ComponentForce,   // a force on a clamp connector or on all the brackets of a riser
  ComponentMoment,  // a moment on a clamp connector
  MaterialStrength, // the yield or tensile strength of a pipe, plate or forging metal
  ConeDimension,    // a diameter or length of a conical reducer
  ConeWall,         // a wall of a conical reducer and its cylinders
  ConeExternalPressure, // the external pressure on a vessel cone
  ConeForce,        // the axial force on a conical reducer
  ConeMoment,       // the bending or torsional moment on a conical reducer
  SupportPipePressure, // the gauge design pressure of a pipe carrying a support
  // (end of the clamps, supports, trunnions and reducers)
  // Kinds of the rotating-equipment nozzles (API 610, 611, 617, NEMA SM-23, EN ISO 5199), large components and tees.
  NozzleBore,       // the nominal bore of a pump, turbine or compressor nozzle
  NozzleForce,      // a signed force on a rotating-equipment nozzle
  NozzleMoment,     // a signed moment on a rotating-equipment nozzle
  MachineOffset,    // a signed distance from a nozzle face to a machine's balance point or centre
  NozzleLoadFactor, // a factor on a code's allowable nozzle loads (NEMA fn, API 610 Fn, EN ISO 5199)
  ComponentDiameter,// a diameter of a large pressure component (cap, mitre, blind's gasket, a tee's ring)
  TeeWeldOrPad,     // a tee's reinforcing ring thickness or a fillet weld leg
  // (end of the rotating-equipment nozzles (API 610, 611, 617, NEMA SM-23, EN ISO 5199), large components and tees)
};

struct Band {
  double lo;
  double hi;
  bool loOpen;  // true: lo itself is refused
  bool hiOpen;  // true: hi itself is refused
  // A closed lower limit that users type rounded (full vacuum, -14.696 psig,
  // typed as -14.7): values below lo by at most this fraction of |lo| are
  // still taken, as lo itself.
  double loGrace = 0;
  // 0 stands for "none" (no insulation, no cladding, no pipe weight) and is
  // taken although the band of real values starts above it.
  bool zeroTaken = false;
};

// One row of the table.
struct RangeRow {
  Quantity quantity;
  Dimension dimension;
  Band band;            // in the dimension's base unit
  const char* source;   // the clause, or "plausibility"
};

// The table, in Quantity order.
std::span<const RangeRow> rangeTable();
const RangeRow& rangeRow(Quantity q);

Dimension dimensionOf(Unit u);
// The unit's caption as a message shows it ("mm", "psi", "deg C").
QString unitWord(Unit u);
// A value in unit u, in its dimension's base unit, and back.
double toBase(double value, Unit u);
double fromBase(double base, Unit u);

// What a field declares: its kind and the unit it is typed in under SI and
// under English (US customary) units. A field of one unit system only gives
// the same unit twice.
struct FieldRange {
  Quantity quantity = Quantity::None;
  Unit si = Unit::None;
  Unit eng = Unit::None;
  // A band of the field's own, in the field's unit, where its code limits it
  // more tightly than its kind (a chart's range, a clause's limit); used when
  // own.lo <= own.hi.
  Band own = {1, 0, false, false};
  // What to do with a real value the band cannot take, said after the
  // refusal of a value below the band or above it (a plastic's creep modulus
  // that a metal's in GPa typed as MPa hides; a site above the altitude a
  // national annex's factor is for).
  const char* adviceBelow = nullptr;
  const char* adviceAbove = nullptr;
  // 0 stands for none in this field (a row left out) although its kind's
  // band starts above 0.
  bool zeroIsNone = false;
  bool declared() const { return quantity != Quantity::None || own.lo <= own.hi; }
  bool checked() const { return quantity != Quantity::Text && declared(); }
};

// Said after the refusal of a mill tolerance below 0.25 %: a fraction typed
// for a percent, or a plate's 0.3 mm on a wall over 120 mm.
inline constexpr const char* kToleranceInPercent =
    "The tolerance is in percent: 12.5 % is typed 12.5, not 0.125; a tolerance under 0.25 % is typed 0.25, on the "
    "safe side.";

// Full vacuum, -1.01325 bar g (-14.696 psig), as the Pressure row's lower
// limit. Full vacuum is commonly typed rounded (-14.7 psig, -1.0133 bar g,
// -101.33 kPa g), a hair below the true limit: the band takes a value within
// 0.1 % below it as full vacuum, and a calculation reads such a value through
// atLeastFullVacuum, so no absolute pressure below zero enters a formula.
inline constexpr double kFullVacuumBarG = -1.01325;
inline constexpr double kFullVacuumGrace = 0.001;
// A gauge pressure in unit u, no lower than full vacuum.
double atLeastFullVacuum(double gauge, Unit u);

// The band of a field in the unit it is typed in under the unit system.
Band bandIn(const FieldRange& f, bool si);
// Whether a value (in the field's unit) lies in the field's band.
bool inRange(const FieldRange& f, double value, bool si);
// "0 < value <= 1", "-1.01325 <= value <= 10000 bar": the band as a message states it.
// A closed limit is printed to six digits so that, typed back, it is taken:
// rounded to the nearest where that lies in the band, else inwards
// (1,000,000 mm in inches prints "39370", never "39370.1").
QString bandText(const FieldRange& f, bool si);
// One limit of the band as bandText prints it, with the unit ("393.7 in.").
QString limitText(const FieldRange& f, bool si, bool upper);
// A value to the digits a band's limits are printed with (six significant,
// no exponent for the magnitudes the table holds: 8.6259842519685 as
// "8.62598"), or more where those would carry it out of `band` (a value at a
// closed limit converted into another unit); every digit where none do.
QString bandDigitsText(double value, const Band& band);

// The band as a refusal states it where the unit system is not known: once
// where both systems state it alike, else in each ("0.1 <= value <= 10000
// mm, or 0.00393701 <= value <= 393.7 in.").
QString bandText(const FieldRange& f);

// The refusal of a typed text: empty text is left to the module's own
// missing-data check; a text that is not a whole number, or a number outside
// the band, gives the message naming the field and its band ("Fatal Error -
// Joint Eff. factor E: value out of range (0.45 <= value <= 1)."; "Fatal
// Error - E: "6e" is not a number (0.45 <= value <= 1)."), with the field's
// advice for the side of the band the value lies on.
std::optional<QString> rangeRefusal(const FieldRange& f, const QString& text, bool si, const QString& fieldName);

// The refusal of a text no number reads from, typed or pasted into a
// numeric field (a letter, "1,5", "nan", a "−5" copied from a document, a
// partial number left behind): "Invalid Data Entry - Outside Diameter PDo
// (0 < value <= 40000 mm)." The band is in the unit system si where it is
// known, else as bandText(f) states it; a reason, where one is given, follows
// it ("...: a number holds no blank."). A field of no declared band is named
// alone.
QString entryRefusal(const FieldRange& f, std::optional<bool> si, const QString& fieldName,
                     const QString& reason = {});

// The refusal of a minus sign, typed as the first key of a number, where the
// field's band holds no negative value: the message names the field and
// states its band ("Invalid (-ve) Data Entry - Outside Diameter PDo
// (0 < value <= 40000 mm)."). A signed band, or a text with no leading minus,
// gives none; nor does a signed zero ("-0", "-0.0") where the band takes 0.
std::optional<QString> signRefusal(const FieldRange& f, const QString& text, bool si, const QString& fieldName);
// The same for a key check that does not know the unit system chosen: a
// minus sign is refused where the band holds no negative value in either
// system. The message states the band where both systems state it alike (a
// pure number), else its lower side ("0 <= value").
std::optional<QString> signRefusal(const FieldRange& f, const QString& text, const QString& fieldName);

}  // namespace kit
