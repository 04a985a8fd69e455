#include "kit/inputranges.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>

#include "kit/format.h"
#include "kit/units.h"

namespace kit {

namespace {

constexpr Band closed(double lo, double hi) { return {lo, hi, false, false}; }
// A band of real values above 0 where 0 itself stands for "none".
constexpr Band noneOr(double lo, double hi) { return {lo, hi, false, false, 0, true}; }

// Pressure bands in bar (gauge unless stated); full vacuum (kFullVacuumBarG)
// is in the header, with the grace a rounded full vacuum is taken with.
// No piping or vessel design reaches 10,000 bar (145,000 psi): above it a
// typed pressure is a slipped digit.
constexpr double kTopPressureBar = 10000;

// clang-format off
constexpr RangeRow kTable[] = {
    {Quantity::None, Dimension::None, closed(0, 0), ""},
    {Quantity::Text, Dimension::None, closed(0, 0), ""},
    // B31.3 302.3.3 (Table A-1A casting quality factor Ec) and 302.3.4
    // (Table A-1B longitudinal weld joint factor Ej); VIII-1 UW-12;
    // VIII-2 Table 7.2: a quality or joint factor is at most 1. The lowest
    // any table gives is 0.45 (VIII-1 Table UW-12, a single full fillet lap
    // joint); B31.3 Table 302.3.4 and B31.8 Table 841.115A go no lower than
    // 0.60 (furnace butt welded). A factor typed a tenth (0.1 for 1.0,
    // 0.085 for 0.85) is refused.
    {Quantity::Efficiency, Dimension::None, closed(0.45, 1), "B31.3 302.3.3/302.3.4, VIII-1 Table UW-12"},
    // B31.3 302.3.5(e) and Table 302.3.5: W from 0.5 (at the creep range
    // limit) to 1.0.
    {Quantity::WeldReduction, Dimension::None, closed(0.5, 1), "B31.3 302.3.5(e)"},
    // B31.3 Table 304.1.1, B31.1 Table 104.1.2(A): Y at most 0.7; below 0.4
    // only by the t >= D/6 expression, which is not less than 0.
    {Quantity::CoefficientY, Dimension::None, closed(0, 0.7), "B31.3 Table 304.1.1"},
    // B31.8 841.114 (Table 841.114A/B): F from 0.40 (Location Class 4) to
    // 0.80 (Class 1 Div 1). 0.30 leaves room for F folded with a hydrogen
    // performance factor (B31.12 Hf, down to about 0.78) and still refuses
    // every F typed a tenth (0.04 to 0.08).
    {Quantity::DesignFactorF, Dimension::None, closed(0.3, 0.8), "B31.8 841.114, Table 841.114B"},
    // B31.4 402.3.1(a) and Table 403.3.1-1: the design factor 0.72 of SMYS,
    // lower (0.60, 0.50) for risers and platform piping; a tenth is refused.
    {Quantity::DesignFactorB314, Dimension::None, closed(0.3, 0.72), "B31.4 402.3.1(a), Table 403.3.1-1"},
    // B31.8 Table 841.116A: T is 1.000 up to 250 deg F and falls to 0.867 at
    // 450 deg F; 0.5 leaves room for T folded with B31.12's Hf and refuses a
    // tenth (0.1).
    {Quantity::TemperatureFactorT, Dimension::None, closed(0.5, 1), "B31.8 Table 841.116A"},
    // B31.3 302.3.5(d) eq. (1c): f = 6 N^-0.2 <= fm, with 0.15 at the most
    // cycles and fm = 1.2 for ferrous materials of SMTS <= 517 MPa below 371 C.
    {Quantity::StressRangeFactor, Dimension::None, closed(0.15, 1.2), "B31.3 302.3.5(d)"},
    // A ratio between 0 and 1 by its definition; windows with a tighter
    // real range (Poisson's ratio, strains) hold their own band.
    {Quantity::Fraction, Dimension::None, closed(0, 1), "plausibility"},
    // A tolerance or allowance of 100 % takes the whole wall.
    {Quantity::Percent, Dimension::None, {0, 100, false, true}, "plausibility"},
    // Pipe standards give mill under-tolerances of about 5 to 20 % (12.5 %
    // for A106, A312 and API 5L seamless, 10 % and 8 % in others, up to 20 %
    // for the thin walls of large pipe in EN 10216); typed as a fraction
    // (0.125 for 12.5 %) they lie between 0.05 and 0.2 and thin the wall
    // they add by a factor of a hundred. Plate pipe (ASME SA-20, for A358
    // and A671/A672) is under its plate's thickness by 0.3 mm at most: 1 % of
    // a 30 mm wall, 0.75 % of 40 mm, 0.25 % of 120 mm. From 0.25 % the band
    // takes them; below it every fraction of a real percent is refused, and
    // a plate's tolerance on a thicker wall is typed 0.25, on the safe side.
    // 0 is no tolerance (pipe bought to a minimum wall); half the wall is
    // past any standard's.
    {Quantity::MillTolerance, Dimension::None, noneOr(0.25, 50), "ASME B36.10M, API 5L, EN 10216; ASME SA-20 plate"},
    // Steel on steel is about 0.3, PTFE 0.1; nothing in a support exceeds 1.
    {Quantity::FrictionCoefficient, Dimension::None, closed(0, 1), "plausibility"},
    // Load, dynamic and shape factors of real designs lie between about 0.1
    // and 10; the factors with a code range hold their own band. 0.01 takes
    // a tenth of the least and refuses a factor of no weight (1e-300).
    {Quantity::Factor, Dimension::None, closed(0.01, 100), "plausibility"},
    // Bolts 4 to about 200 (the largest body flanges), supports and points
    // fewer.
    {Quantity::Count, Dimension::None, closed(1, 1000), "plausibility"},
    // Full vacuum to B31.3 Chapter IX high pressure (LDPE reactors near
    // 3,500 bar, waterjet tubing near 6,000 bar); class 2500 is about 420 bar
    // cold. A bar value typed in a kPa field reads as a real low pressure,
    // and one typed ten times over as a real Chapter IX pressure.
    {Quantity::Pressure, Dimension::Pressure, {kFullVacuumBarG, kTopPressureBar, false, false, kFullVacuumGrace},
     "plausibility; full vacuum"},
    {Quantity::InternalPressure, Dimension::Pressure, closed(0, kTopPressureBar), "plausibility"},
    {Quantity::ExternalPressure, Dimension::Pressure, closed(0, kTopPressureBar), "plausibility"},
    // Absolute pressures down to the 1 mbar of vacuum distillation and
    // dryers, and a tenth of it.
    {Quantity::AbsolutePressure, Dimension::Pressure, closed(1.0e-4, kTopPressureBar), "plausibility"},
    // Yield and tensile strengths of metals, bolting included. The highest
    // any table lists is Alloy 718's tensile strength, 185 ksi (1,276 MPa;
    // SB-637 N07718 in Section II Part D Table U, and its bolting in
    // Table 3); socket head cap screws (SA-574, 180 ksi, 1,241 MPa), ISO 898-1
    // property class 12.9 (1,220 MPa) and SA-540 B24 Class 1 (165 ksi) lie
    // below, X120 line pipe (SMTS 931 MPa) and Ti-6Al-4V (895 MPa) well
    // below. 1,300 MPa holds them; a strength above 130 MPa (18.9 ksi) typed
    // ten times over (a flange's yield of 150 MPa as 1,500) is refused. A
    // lower strength typed ten times over is itself a real strength and
    // cannot be told. No metal's strength lies below 1 MPa (145 psi; annealed
    // aluminium's hot yield is about 20 MPa).
    {Quantity::Stress, Dimension::Stress, closed(1, 1300), "Section II Part D Tables U and 3 (SB-637 N07718); ISO 898-1"},
    // VIII-1 Table 2-5.1 suggests y up to 26,000 psi (179 MPa, stainless ring
    // joint); full-face and elastomer gaskets take 0.
    {Quantity::GasketStress, Dimension::Stress, closed(0, 400), "plausibility"},
    // Metals at any design temperature, from cryogenic to 815 C: from
    // magnesium (45 GPa) and aluminium alloys (69 GPa cold, about 60 at
    // 200 C) through copper alloys and titanium (105-130), cast irons
    // (66-170), steels, stainless steels and nickel alloys (190-216 cold,
    // about 140 at 815 C; Section II Part D Tables TM-1 to TM-5) to tungsten
    // (411 GPa). A steel modulus typed in GPa where the field is in MPa
    // (203 for 203,000 MPa), a tenth of it (20 GPa) or ten times it
    // (2,000 GPa) is refused.
    {Quantity::Modulus, Dimension::Modulus, closed(45, 450), "Section II Part D Tables TM-1 to TM-5; plausibility"},
    // Where a window serves plastic pipe as well: polyethylene 0.8-1.4 GPa
    // short-term, polypropylene 1.3, PVC 3, GRP 10-25 GPa, and the metals
    // above. Every pipe metal's modulus typed in GPa where the field is in
    // MPa (69 to 216, read as 0.069 to 0.216 GPa) lies below 0.25 GPa and is
    // refused; so is a plastic's long-term creep modulus below 250 MPa
    // (polyethylene's at 50 years, about 200 MPa), which cannot be told from
    // that slip (the README says so).
    {Quantity::ModulusWithPlastics, Dimension::Modulus, closed(0.25, 450), "plausibility; plastic and metallic pipe"},
    // Absolute zero is the floor; refractory hot faces stay below 2,000 C.
    {Quantity::Temperature, Dimension::Temperature, closed(units::kAbsZeroC, 2000), "absolute zero; plausibility"},
    // Metallic pipe: from liquid helium (-269 C) to 815 C (the top of B31.3
    // Table A-1 and Section II Part D Table 1A) and the cast and wrought
    // alloys of reformer and furnace outlet piping (HK-40, Alloy 800HT) at
    // up to about 1,000 C. A temperature typed ten times over (1,200 for
    // 120) is refused.
    {Quantity::MetalTemperature, Dimension::Temperature, closed(units::kAbsZeroC, 1100),
     "absolute zero; B31.3 Table A-1, reformer alloys"},
    // Per deg C: from Invar (1.2e-6) and steels (1.2e-5) to PTFE and rubber
    // gaskets (2.5e-4); a coefficient typed in units of 1e-6 (12 for 12e-6)
    // is refused.
    {Quantity::ExpansionCoefficient, Dimension::None, closed(0, 1.0e-3), "plausibility"},
    // Any density, from a gas under vacuum to osmium (22,590 kg/m3).
    {Quantity::Density, Dimension::Density, closed(0, 25000), "plausibility"},
    // Pipe materials: from polypropylene and polyethylene (900-960 kg/m3)
    // through PVC (1,400), GRP (1,800-2,000), aluminium (2,700), titanium
    // (4,500), steels (7,750-8,050), nickel and copper alloys (8,200-8,900)
    // and lead (11,340) to tantalum (16,650) and tungsten (19,300). A steel
    // density typed as a specific gravity (7.85), a tenth of it (785) or ten
    // times it (78,500) is refused; 0 is no pipe weight where a window takes
    // it so.
    {Quantity::MaterialDensity, Dimension::Density, noneOr(900, 20000), "plausibility; pipe materials"},
    // A pipe's contents: from a gas under vacuum (near 0) and hydrogen
    // (0.085 kg/m3 at 1 atm) to mercury (13,546 kg/m3). A liquid's specific
    // gravity is a real gas density, so only what lies above the densest
    // liquid (water ten times over and more) is refused; 0 is an empty pipe.
    {Quantity::FluidDensity, Dimension::Density, closed(0, 14000), "plausibility"},
    // A liquid: from liquid hydrogen (71 kg/m3) and LNG (420-470) to mercury
    // (13,546 kg/m3); any specific gravity typed for a density (at most 13.6)
    // is refused.
    {Quantity::LiquidDensity, Dimension::Density, closed(50, 14000), "plausibility"},
    // Thermal insulation: from glass wool (10-16 kg/m3) and foams (30-60)
    // through mineral wool, cellular glass and calcium silicate (100-300) to
    // cementitious fireproofing (up to about 2,300 kg/m3). A density typed as
    // a specific gravity (0.14 for 140) is refused; 0 is no insulation.
    {Quantity::InsulationDensity, Dimension::Density, noneOr(10, 2500), "plausibility"},
    // Cladding and jacketing: from PVC and GRP sheet (1,400-2,000 kg/m3)
    // through aluminium (2,700) and steels (7,850-8,000) to lead-sheet
    // lagging (11,340). A specific gravity (2.7), a tenth of aluminium's
    // (270) or ten times it (27,000) is refused; 0 is no cladding.
    {Quantity::CladdingDensity, Dimension::Density, noneOr(900, 12000), "plausibility"},
    // Refractory linings: from ceramic fibre (96-240 kg/m3) and insulating
    // castables (400-1,500) to dense castables and bricks (2,000-3,300).
    {Quantity::RefractoryDensity, Dimension::Density, closed(90, 3500), "plausibility"},
    // From liquid metals (1e-7 m2/s) and gases to heavy oils (1e-2 m2/s).
    {Quantity::Viscosity, Dimension::Viscosity, closed(1e-8, 1), "plausibility"},
    // From hydrogen (2.016) to the heaviest vapours relieved.
    {Quantity::MolecularWeight, Dimension::None, closed(2, 1000), "plausibility"},
    // k = cp/cv lies above 1 and at most 5/3 (monatomic gases).
    {Quantity::RatioSpecificHeat, Dimension::None, {1, 1.7, true, false}, "plausibility"},
    // 1 km: no pipe dimension, span or height of a piping design is longer.
    // Spans, legs and heights of real designs reach a few hundred metres; the
    // dimensions with a tighter real range have rows of their own below.
    {Quantity::Length, Dimension::Length, closed(0, 1.0e6), "plausibility"},
    // Pipe outside diameters: from NPS 1/8 (10.3 mm) through NPS 60
    // (1,524 mm) to the largest water mains and penstocks of steel pipe
    // (about 4 m). A diameter typed a thousand times over (219 m for
    // 219.1 mm) is refused; ten times (2.2 m) is a real large-bore pipe.
    // Instrument tube from 1/16 in. (1.6 mm) is the least; 1 mm refuses a
    // diameter no pipe has (1e-300 mm), which would be blamed on its wall.
    {Quantity::PipeDiameter, Dimension::Length, closed(1, 5000), "B36.10M; plausibility"},
    // Elbows 1D to 1.5D (B16.9, B16.28), induction bends to 10D and pipeline
    // cold field bends to about 40D of NPS 48 (49 m).
    {Quantity::BendRadius, Dimension::Length, closed(0, 50000), "B16.9, B16.49; plausibility"},
    // Insulation 13 to 300 mm (cryogenic lines the thickest), refractory
    // linings to about 300 mm, fireproofing 50 mm: a thickness typed a
    // thousand times over (50 m for 50 mm) is refused, ten times stays.
    // 0 is none; 1 mm refuses a layer no one applies (1e-300 mm), whose
    // weight per volume would overflow.
    {Quantity::LayerThickness, Dimension::Length, noneOr(1, 600), "plausibility"},
    // Aluminium and steel jacketing 0.4 to 1.5 mm, lead sheet and GRP to
    // about 10 mm.
    {Quantity::CladdingThickness, Dimension::Length, closed(0, 25), "ASTM C1729, C1767; plausibility"},
    // Shoe, saddle and clamp contact lengths and widths from a line contact
    // (0) to long saddles of large-bore pipe (about 1 m).
    {Quantity::SupportDimension, Dimension::Length, closed(0, 3000), "plausibility"},
    // A mid-span deflection limit: 2.5 mm (a common pocket limit) to about
    // 25 mm; 300 mm bounds any span's sag limit, so 2.5 mm typed a thousand
    // times over is refused.
    {Quantity::Deflection, Dimension::Length, closed(0, 300), "plausibility"},
    // The largest body flanges of vessels and exchangers are about 6 m
    // across: 10 m bounds every dimension of a bolted joint.
    {Quantity::FlangeDimension, Dimension::Length, closed(0, 10000), "plausibility"},
    // Corrosion, erosion and thread allowances of real designs reach about
    // 12.7 mm (0.5 in.); a mill tolerance typed as a length, 12.5 % of a
    // thick Chapter IX wall, about 15 mm. 25 mm refuses 3 mm and 1/8 in.
    // typed ten times over.
    {Quantity::Allowance, Dimension::Length, closed(0, 25), "plausibility"},
    // Displacements and set-overs: a few mm to a loop's set-over of tens of
    // metres; the anchor movements hold their own band.
    {Quantity::Offset, Dimension::Length, closed(-1.0e6, 1.0e6), "plausibility"},
    // Nozzle, support and reaction loads of real designs stay below about
    // 1e7 N (1,000 t) and 1e7 N.m; the rows leave room above and refuse an
    // exponent slip.
    {Quantity::Force, Dimension::Force, closed(-1.0e9, 1.0e9), "plausibility"},
    {Quantity::Moment, Dimension::Moment, closed(-1.0e9, 1.0e9), "plausibility"},
    // Relief flows from grams per hour to the largest flare loads (about
    // 1e3 kg/s).
    {Quantity::MassFlow, Dimension::MassFlow, closed(1.0e-6, 1.0e5), "plausibility"},
    {Quantity::Area, Dimension::Area, closed(0, 1.0e8), "plausibility"},
    {Quantity::Angle, Dimension::Angle, closed(0, 360), "geometry"},
    // Masses on supports and nozzles up to the heaviest vessels (about
    // 1e6 kg).
    {Quantity::Mass, Dimension::Mass, closed(0, 1.0e7), "plausibility"},
    // Code allowables of pipe and piping parts, of VIII-1, PD 5500 and EN
    // vessel parts, and of bolting, at design conditions: from creep-range
    // and plastic allowables of a few MPa to the tops of the tables.
    // B31.3 Table A-1 (S = ST/3) tops out near 40 ksi (276 MPa: Alloy 625,
    // ST 120 ksi; super duplex 38.7 ksi), its bolting at 37 ksi (Alloy 718,
    // ST/5); B31.1 Table A and VIII-1 Tables 1A and 1B divide ST by 3.5, so
    // the strongest metal listed (185 ksi) gives 52.9 ksi (365 MPa); the
    // bolting allowables of Table 3 stop near 37 ksi, the bolting design
    // stress intensity of Table 4 (SY/3) at 50 ksi (345 MPa, SA-540 B24
    // Class 1); EN 13445-3 6.2 and EN 13480-3 5.2 take min(Rp0.2/1.5,
    // Rm/2.4): 333 MPa for super duplex tube (1.4410, Rm 800 MPa), 321 MPa
    // for P690QL (Rm 770 MPa), and EN 13445-3 11.4.3 gives bolts
    // min(Rp0.2/3, Rm/4), 305 MPa for class 12.9. 380 MPa (55.1 ksi) holds
    // them all; a creep-range allowable above 38 MPa (5.5 ksi; the 7 to
    // 10 ksi, 48 to 69 MPa, of hot carbon and alloy steels) typed ten times
    // over is refused. A lower allowable typed ten times over (7 MPa as 70)
    // is itself a real allowable and cannot be told. The tables' least
    // creep-range allowables are a few MPa (about 0.5 ksi); 1 MPa (145 psi)
    // lies below them all.
    {Quantity::AllowableStress, Dimension::Stress, closed(1, 380),
     "B31.3 Table A-1, B31.1 Table A, Section II Part D Tables 1A, 1B, 3 and 4, EN 13445-3 6.2 and 11.4.3, "
     "EN 13480-3 5.2"},
    // VIII-2 takes S = min(ST/2.4, SY/1.5) (Section II Part D Tables 5A
    // and 5B), above the other codes' allowables: quenched and tempered
    // plates and forgings of 115 ksi (SA-517, SA-543, SA-508 Grade 4N
    // Class 2) give 47.9 ksi, SA-723 Class 2 forgings (135 ksi) 56.3 ksi
    // (388 MPa), forgings of 155 ksi 64.6 ksi (445 MPa). 480 MPa (69.6 ksi)
    // holds them and refuses a creep-range allowable above 48 MPa (7 ksi
    // and more) typed ten times over. The fields of a VIII-2 design take this
    // row (the flange design window under VIII-2, the conical reducer); its
    // least, as the row above's, 1 MPa.
    {Quantity::VesselAllowable, Dimension::Stress, closed(1, 480), "Section II Part D Tables 5A and 5B (VIII-2 Annex 3-A)"},

    // Kinds of the flange joints (VIII-1 Appendix 2, VIII-2, CEN).
    // Flange outside diameter A: from the smallest bolted flanges (B16.5
    // NPS 1/2 Class 150 is 89 mm across, EN 1092-1 DN 10 PN 6 75 mm,
    // compact and instrument flanges less) to body flanges of about
    // 6.5 m; 10 m bounds them as it bounds every dimension of the joint.
    // 340 mm typed a tenth (34 mm) is refused. The joint's other diameters
    // (bore, bolt circle, gasket, face) keep the flange dimension row: a
    // bore may be as small as 6.4 mm (NPS 1/2 Class 2500).
    {Quantity::FlangeOutsideDiameter, Dimension::Length, closed(40, 10000), "B16.5, EN 1092-1; plausibility"},
    // Hub thickness g0, g1: from the wall of NPS 1/8 Schedule 10S pipe
    // (1.24 mm; VIII-1 UG-16(b) asks 1/16 in. of a shell) to the hubs of
    // thick-walled hydroprocessing reactor body flanges (shells near 300 mm,
    // hubs near 450 mm). 8 mm typed a tenth (0.8 mm) or a thousand times
    // (8 m) is refused.
    {Quantity::FlangeHubThickness, Dimension::Length, closed(1, 750), "UG-16(b); plausibility"},
    // Flange ring or blind thickness t: from about 3 mm (plate ring flanges
    // of low-pressure ducts and tanks) to the largest high-pressure body
    // flanges and blinds (about 1 m). 24 mm typed a tenth (2.4 mm) or a
    // thousand times is refused.
    {Quantity::FlangeThickness, Dimension::Length, closed(3, 1500), "plausibility"},
    // Hub length h and neck length L: from a slip-on's short hub (a few mm)
    // through long weld necks (B16.5 LWN, 9 to 12 in.) to the hubs of large
    // body flanges (about 1 m). A 10 mm hub typed a thousand times (10 m) is
    // refused.
    {Quantity::FlangeLength, Dimension::Length, closed(0, 2000), "B16.5; plausibility"},
    // Raised face height: 1/16 in. (1.6 mm, B16.5 Classes 150 and 300) and
    // 1/4 in. (6.4 mm) above, EN 1092-1 2 to 5 mm; 0 is a flat face (the
    // facing's own check asks for a height where it has one). The same cell
    // holds the lap thickness of a lap joint, its stub end's wall (NPS 24
    // Schedule 160, 59.5 mm). 1/16 in. typed a tenth (0.16 mm) or a
    // thousand times (1.6 m) is refused.
    {Quantity::FacingHeight, Dimension::Length, noneOr(1, 75), "B16.5, B36.10M, EN 1092-1; plausibility"},
    // Ring joint gaskets: from R11 (1/4 in., 6.35 mm wide) to the widest
    // R and BX rings (about 1-3/8 in., 35 mm). 7/16 in. typed a tenth or ten
    // times is refused.
    {Quantity::RingJointWidth, Dimension::Length, closed(3, 50), "B16.20; plausibility"},
    // Bolts from M6 to the tensioned studs of large high-pressure body
    // flanges (about 6 in., 152 mm; B16.5 and B16.47 go to 4 in.), holes
    // a little wider. 1-1/8 in. typed a tenth (0.11 in.) or ten times
    // (11.25 in.) is refused.
    {Quantity::BoltDiameter, Dimension::Length, closed(5, 175), "B16.5, B16.47; plausibility"},
    // Root area of one bolt: M6 (17.9 mm2) to a 6 in. stud (about
    // 15,800 mm2). A real area typed a thousand times, or an area in in2
    // typed into the mm2 cell (0.728 for 470), is refused.
    {Quantity::BoltRootArea, Dimension::Area, closed(10, 20000), "B1.1, ISO 898-1; plausibility"},
    // VIII-1 Table 2-5.1, and the gasket tables of PD 5500 and EN 13445-3
    // likewise: m is 0 for self-energizing gaskets, else from 0.50 (soft
    // elastomers) to 6.50 (stainless solid flat metal and ring joints);
    // 7.5 leaves room for a maker's figure. 3 typed a tenth (0.3) or ten
    // times (30), 1 typed ten times (10), is refused.
    {Quantity::FlangeGasketM, Dimension::None, noneOr(0.5, 7.5), "VIII-1 Table 2-5.1"},
    // VIII-1 Table 2-5.1: y from 0 (self-energizing, soft elastomers) to
    // 26,000 psi (179 MPa, stainless solid flat metal and ring joints).
    // 25.5 MPa typed ten times (255 MPa) is refused.
    {Quantity::FlangeGasketY, Dimension::Stress, closed(0, 200), "VIII-1 Table 2-5.1"},
    // The flange clauses are for internal pressure (a vacuum has no flange
    // calculation): from 0 through Class 2500 (about 430 bar cold) and
    // high-pressure VIII-2 body flanges to API 6A 20,000 psi wellhead
    // flanges (1,379 bar). A pressure typed a thousand times over (10 bar as
    // 10,000) or a kPa value typed in bar is refused.
    {Quantity::FlangePressure, Dimension::Pressure, closed(0, 2500), "B16.5, API 6A; plausibility"},
    // Corrosion allowances of flanges: 0 to 1/2 in. (12.7 mm, erosive and
    // slurry service); 1/16 in. or 1.5 mm typed ten times (about 15 mm) is
    // refused.
    {Quantity::FlangeAllowance, Dimension::Length, closed(0, 13), "plausibility"},
    // (end of the flange joints)
    // Kinds of the EN 1591-1 flange joints. Real joints run from DN 10 to
    // DN 4000, PN 2.5 to PN 400 and class 2500, cryogenic to about 600 C
    // (815 C for the nickel alloys), in steels, stainless steels, titanium
    // and nickel alloys, with the gaskets of ENV 1591-2 Tables 1 to 6. The
    // module takes every value in mm, MPa, bar, kN and deg C.
    //
    // Bores: from NPS 1/2 class 2500 with XXS pipe (6.4 mm) and DN 10 pipe
    // (O.D. 17.2 mm) to DN 4000 (about 4,064 mm) and vessel body flanges of
    // about 6 m; gasket inside diameters alike. A thousand times over is
    // refused; a tenth of a DN 100 bore is a real DN 10 bore.
    {Quantity::En1591Diameter, Dimension::Length, closed(5, 6500), "EN 1092-1, B16.5, B16.47, B36.10M"},
    // Bolt circles, flange O.D.s, raised faces, gasket O.D.s and ring pitch
    // diameters: from the smallest (a DN 10 PN 6 raised face 35 mm, a
    // NPS 1/2 spiral-wound winding 31.8 mm, the R11 ring 34.1 mm, DN 10 bolt
    // circles 50-60 mm) to DN 4000 flanges and 6 m body flanges. A tenth of
    // a NPS 4 bolt circle (19 mm) is refused.
    {Quantity::En1591CircleDiameter, Dimension::Length, closed(30, 6500),
     "EN 1092-1, EN 1514-1, B16.5, B16.20, B16.47"},
    // Shell and hub thicknesses es, e1, e2: from thin-wall stainless tube
    // (1 mm) to the hubs of heavy reactor body flanges (about 300 mm).
    {Quantity::En1591HubThickness, Dimension::Length, closed(1, 600), "EN 10216, B36.19M; plausibility"},
    // Flange ring thicknesses eF, eP: from a DN 10 PN 6 flange (12 mm) and
    // NPS 1/2 class 150 (9.6 mm less the face) to body flanges of about
    // 400 mm. A tenth of a DN 100 ring (2 mm) is refused.
    {Quantity::En1591RingThickness, Dimension::Length, closed(5, 600), "EN 1092-1, B16.5, B16.47; plausibility"},
    // Hub taper and parallel lengths lH, L: from about 10 mm (NPS 1/2) to
    // long weld necks (12 in., 305 mm) and reactor nozzle necks of about
    // 1 m; 0 is a flange with no hub.
    {Quantity::En1591HubLength, Dimension::Length, closed(5, 1500), "B16.5 long weld neck; plausibility"},
    // Bolt diameters and holes: from M10 (hole 11 mm; the metric list starts
    // at M6, effective 5.06 mm) to 6 in. studs of high-pressure exchanger
    // closures (152.4 mm, hole 155.5 mm). Ten times an M20 (200 mm) is
    // refused.
    {Quantity::En1591BoltDiameter, Dimension::Length, closed(5, 156), "ISO 724, B18.2.1; plausibility"},
    // Effective and shank lengths lBf, ls: from twice a DN 10 ring and its
    // gasket (about 25 mm: EN 1092-1 DN 10 PN 6, B16.5 NPS 1/2 class 150)
    // to the tensioned studs of large closures (about 1.5 m); 0 is the
    // default length or a stud bolt.
    {Quantity::En1591BoltLength, Dimension::Length, closed(20, 2000), "EN 1092-1, B16.5; plausibility"},
    // One bolt's stress area: from M10 (58.0 mm2), the smallest bolt of
    // EN 1092-1, and 1/2 in. UNC (91.5 mm2) of B16.5 to 6 in. studs
    // (about 17,000 mm2). A tenth of an M16 (15.7 mm2) is refused.
    {Quantity::En1591BoltArea, Dimension::Area, closed(50, 18000), "ISO 898-1, B1.1"},
    // Thread and nut-face friction: from PTFE-coated and molybdenum
    // disulphide lubricated (0.05) to dry stainless, which galls (about
    // 0.5); lubricated steel about 0.1-0.15 (EN 1591-1 Annex). A tenth or
    // ten times 0.15 is refused.
    {Quantity::En1591BoltFriction, Dimension::None, closed(0.03, 0.6), "EN 1591-1 Annex; plausibility"},
    // Gasket stresses Q0min, Qmax: from rubber (Q0min 0.5 MPa, Qmax 12 MPa
    // hot) to heat-resisting stainless solid metal (Q0min 300, Qmax
    // 660 MPa; ENV 1591-2 Tables 1 to 6); EN 13555 tests of metal rings
    // reach about 1,000 MPa. Ten times a spiral-wound gasket's Qmax (300) or
    // PTFE's (150) is refused.
    {Quantity::En1591GasketStress, Dimension::Stress, closed(0.5, 1000), "ENV 1591-2 Tables 1-6, EN 13555"},
    // Flat, spiral-wound and jacketed gaskets: from thin sheet and
    // corrugated metal (0.4 mm) through 1.5-3 mm sheet and 4.5 mm windings
    // to thick rubber and kammprofile (about 10 mm). A tenth of 1/8 in.
    // (0.32 mm) and ten times it (32 mm) are refused.
    {Quantity::En1591GasketThickness, Dimension::Length, closed(0.4, 15), "EN 1514-1, -2, -4, B16.20, B16.21"},
    // Ring-type joints: ring widths 6.35-31.8 mm (1/4 to 1 1/4 in.),
    // heights 9.5-50.8 mm, groove widths 8.7-45 mm and depths 5.6-20 mm
    // (B16.20 R and BX rings). A tenth or ten times is refused.
    {Quantity::En1591RingDimension, Dimension::Length, closed(3, 60), "B16.20, API 6A"},
    // Flange, bolt and gasket temperatures: from liquid helium (-269 C) to
    // 815 C, the top of the nickel alloys' tables (Section II Part D
    // Table 1B); steel and stainless flanges stop near 600 C and the gasket
    // tables at 600 C. Ten times 100 C is refused.
    {Quantity::En1591Temperature, Dimension::Temperature, closed(units::kAbsZeroC, 850),
     "absolute zero; Section II Part D Table 1B"},
    // Design and test pressure, bar: from PN 2.5 (and below) to PN 400 and
    // class 2500 (about 430 bar at 38 C, tested at 1.5 times: 645 bar). A
    // bar value typed as kPa (1,960 for 19.6) is refused.
    {Quantity::En1591Pressure, Dimension::Pressure, closed(0, 1000), "EN 1092-1, B16.5 Table 2"},
    // External axial force and moment: up to the end force of DN 4000 at
    // PN 10 (about 13 MN) and moments of the same order; 100 MN and
    // 100 MN.m bound them.
    {Quantity::En1591Force, Dimension::Force, closed(-1.0e8, 1.0e8), "plausibility"},
    {Quantity::En1591Moment, Dimension::Moment, closed(-1.0e8, 1.0e8), "plausibility"},
    // Flange and bolt metals, per deg C: from Invar (Fe-36Ni, 1.3-1.6e-6)
    // and titanium (8.6e-6) through steels (1.2e-5) and stainless steels
    // (1.6-1.9e-5) to aluminium (2.4e-5). A coefficient typed ten times
    // over (1.2e-4) or in units of 1e-6 (12) is refused. (The fields take 0
    // as well: thermal expansion left out.)
    {Quantity::En1591MetalExpansion, Dimension::None, closed(1.0e-6, 3.0e-5), "Section II Part D Table TE-1"},
    // (end of the EN 1591-1 flange joints)
    // Kinds of the pipe loops, spans and pipe data.
    // Poisson's ratio of pipe materials: from grey cast iron (0.21) through
    // steels, stainless steels and nickel alloys (0.26-0.31), titanium,
    // aluminium and copper alloys (0.32-0.34) to lead (0.44) and the
    // plastics (0.35-0.46); at most 0.5 (an incompressible solid). A ratio
    // typed a tenth (0.03 for 0.3) or ten times (3) is refused.
    {Quantity::PoissonRatio, Dimension::None, closed(0.2, 0.5), "plausibility; pipe materials"},
    // A tee's crotch radius rx, crotch thickness Tc and reinforcing pad
    // thickness Tp: from about 1 mm (rx = 0.05 Db of an NPS 1/2 extruded
    // outlet, B31.3 Appendix D; the walls of thin tube tees and pads) to
    // rx <= 0.10 Db + 12.5 mm of an NPS 60 outlet (165 mm, B31.3 304.3.4)
    // and the crotches and pads of the thickest forged tees (about 250 mm).
    // A pad or crotch typed a tenth of a thin wall (0.6 mm) or a thousand
    // times over (6 m) is refused; 0 is none (no pad, not given).
    {Quantity::TeeDimension, Dimension::Length, noneOr(1, 500), "B31.3 304.3.4, Appendix D; plausibility"},
    // (end of the pipe loops, spans and pipe data)
    // Kinds of the quick calculations.
    // Outdoor air at plant sites, or the installation temperature: design
    // minimum ambients of arctic plants near -60 C (the lowest recorded at an
    // inhabited place -67.7 C, in Antarctica -89.2 C) to the highest air
    // temperature recorded, 56.7 C, and steel in the desert sun (about
    // 80 C). A 20 C ambient typed ten times over (200 C) and 68 deg F as
    // 680 deg F (360 C) are refused; a tenth (2 C) is real.
    {Quantity::AmbientTemperature, Dimension::Temperature, closed(-90, 90), "plausibility; climate records"},
    // Vessel support skirts: short skirts and support rings of a few hundred
    // mm to about 15 m under columns raised for pump suction head and
    // barometric legs. A height typed a thousand times over (2,500 m for
    // 2.5 m) is refused.
    {Quantity::SkirtHeight, Dimension::Length, closed(0, 20000), "plausibility"},
    // Skirt walls: 6 mm (1/4 in., the customary least skirt) to about 150 mm
    // under heavy-wall reactors. A tenth of a real wall (1.2 mm for 12 mm)
    // and a thousand times one are refused; ten times (120 mm) is real.
    {Quantity::SkirtWall, Dimension::Length, closed(3, 200), "plausibility; customary least skirt of 1/4 in."},
    // Piping flanges' bolt circles: from EN 1092-1 DN 10 PN 6 (50 mm) and
    // B16.5 NPS 1/2 Class 150 (60.3 mm) through B16.47 NPS 60 (about 2.2 m)
    // to large body flanges (about 6 m; the flange dimension's 10 m top). A
    // tenth of a real bolt circle (27 mm for NPS 6 Class 300's 270 mm) is
    // refused by name, no longer blamed on the gasket.
    {Quantity::BoltCircle, Dimension::Length, closed(45, 10000), "B16.5, EN 1092-1; plausibility"},
    // Gasket outside diameters: from B16.20 NPS 1/2 spiral wound sealing
    // elements (31.8 mm) and B16.21 NPS 1/2 rings (47.6 mm) up to the body
    // flanges' 10 m. A tenth of an NPS 6 gasket's 216 mm (21.6 mm) is refused.
    {Quantity::GasketDiameter, Dimension::Length, closed(25, 10000), "B16.20, B16.21; plausibility"},
    // One bolt's area: from M10 (root area 52 mm2) and 1/2 in. (0.126 in2,
    // B16.5's least bolt) to the 6 in. studs of the largest body flanges
    // (about 17,000 mm2, 27 in2). A 3/4 in. bolt's 0.302 in2 typed a tenth
    // (an area no flange bolt has) or a thousand times over is refused; ten
    // times (3.02 in2, a 2 1/4 in. bolt) is real.
    {Quantity::BoltArea, Dimension::Area, closed(40, 20000), "B16.5, EN 1092-1 bolting; plausibility"},
    // (end of the quick calculations)
    // Kinds of the jacketed pipe, refractory lining, wall thickness and external pressure.
    // Pipe walls: from tube walls of 0.5 mm through B36.10M's heaviest
    // (XXS and schedule 160, to about 60 mm) to the heavy-wall forgings of
    // main steam and Chapter IX lines (about 100 to 150 mm); flat closure
    // plates of jackets lie within. A wall typed a thousand times over
    // (8.2 m for 8.18 mm, 322 in. for 0.322 in.) is refused; ten times
    // (82 mm) is a real heavy wall and stays. 0.1 mm, a fifth of the
    // thinnest tube wall, refuses a wall no pipe has (1e-300 mm).
    {Quantity::PipeWallThickness, Dimension::Length, closed(0.1, 200), "B36.10M; plausibility"},
    // Jacketed piping: cores from NPS 1/2 and jackets from NPS 1 to the
    // jackets of sulphur and bitumen lines near NPS 48 (1,219 mm); NPS 60
    // (1,524 mm) lies inside. A jacket or core typed ten times over (2.2 m
    // for 219.1 mm, 1.7 m for 168.3 mm) is refused.
    {Quantity::JacketedDiameter, Dimension::Length, closed(0, 1600), "B36.10M; plausibility"},
    // B31 pipe and tube, by outside diameter: from the smallest tube of
    // instrument and sample lines, 3 mm and 1/8 in. (3.2 mm; ASTM A269,
    // B31.3 instrument piping), through B36.10M's NPS 1/8 (10.3 mm) to
    // NPS 80 (2,032 mm) and the steel water and circulating water pipe of
    // AWWA C200 to 144 in. (3,658 mm); line pipe (API 5L) stops near
    // NPS 80. A number that is no nominal size is taken as the outside
    // diameter, so this is its band too: 0.1 in. (2.5 mm), a size typed a
    // thousand times over, and one typed ten times over from NPS 16 up
    // (160 in. for 16 in.), are refused.
    {Quantity::CodePipeDiameter, Dimension::Length, closed(3, 3660),
     "ASTM A269 tube (1/8 in.); B36.10M (NPS 1/8 to 80); AWWA C200 (to 144 in.)"},
    // Jacketed lines: steam and hot-oil jackets at 3 to 40 bar, cores to
    // class 2500 (about 420 bar cold) and the water-jacketed tubes of LDPE
    // reactors (2,000 to 3,500 bar). 10 bar typed a thousand times over
    // (10,000 bar, 145,000 psi), the top of the pressure row, is refused.
    {Quantity::JacketedPressure, Dimension::Pressure, closed(0, 5000), "plausibility; LDPE tubular reactors"},
    // The pressure outside a pipe: vacuum (1.01325 bar), jacket pressures and
    // subsea lines at about 3,500 m (about 360 bar), twice over. 15 psi or
    // 1 bar typed a thousand times over (1,034 or 1,000 bar) is refused.
    {Quantity::PipeExternalPressure, Dimension::Pressure, closed(0, 700), "plausibility; subsea pipelines"},
    // B31.3 304.1.1 c: corrosion and erosion allowances of real designs, 0 to
    // 6 mm and at most 12.7 mm (1/2 in.), with a thread's depth (to 2.9 mm).
    // 1.5 mm or 1/16 in. typed ten times over (15 mm, 0.625 in.) is
    // refused; 0.05 in. ten times over (12.7 mm) stays.
    {Quantity::CorrosionAllowance, Dimension::Length, closed(0, 13), "B31.3 304.1.1; plausibility"},
    // API 5L: SMYS from grade A25 (172 MPa, 25 ksi) to X120 (827 MPa,
    // 120 ksi); B31.8's other steels (A106, A333, A312) lie between. A
    // yield typed a tenth (5,200 psi for 52,000) or ten times over is refused.
    {Quantity::LinePipeYield, Dimension::Stress, closed(150, 900), "API 5L A25 to X120"},
    // B31.3 K302.3.2: 2/3 of the yield of a Table K-1 material, from
    // austenitic stainless near its top temperature (about 70 MPa) to
    // high-strength forgings near 690 MPa; 800 MPa as the Chapter IX row. A
    // tenth of any (20,000 psi typed 2,000) is refused.
    {Quantity::ChapterIXAllowable, Dimension::Stress, closed(50, 800), "B31.3 K302.3.2, Table K-1"},
    // B31.3 K304.8: the allowable stress intensity is read from a design
    // fatigue curve, from about 80 MPa (12 ksi) at 1e11 cycles upward; at a
    // few cycles the curves pass any strength, and 2,000 MPa bounds it. A
    // tenth of a real amplitude (1,450 psi) is refused.
    {Quantity::FatigueIntensity, Dimension::Stress, closed(40, 2000), "B31.3 K304.8; VIII-2 Annex 3-F"},
    // Refractory linings of pipes and ducts: hexmesh erosion linings of 19 to
    // 25 mm to dual-layer linings of FCC flue gas ducts and reformer transfer
    // lines (about 300 mm). 50.8 mm typed ten times over (508 mm) is refused.
    {Quantity::LiningThickness, Dimension::Length, closed(0, 350), "plausibility; refractory linings"},
    // Refractory concretes: insulating castables 0.3 to 1 MPa, dense
    // castables 5 to 20 MPa, silicon carbide about 40 MPa. A value in psi
    // typed where the field is in MPa (700 for 4.8) is refused.
    {Quantity::RuptureModulus, Dimension::Stress, closed(0.1, 100), "ASTM C133; plausibility"},
    // Ring stiffeners from flat bars (6 by 50 mm) to the built-up girders of
    // penstocks and large ducts (about 1 m deep). A dimension typed a
    // thousand times over (12.7 m for 0.5 in.) is refused.
    {Quantity::StiffenerDimension, Dimension::Length, closed(0, 2000), "plausibility"},
    // A ring's section from a flat bar's few hundred mm2 to the heaviest
    // rolled shapes (W36 x 925, 272 in.2, 175,500 mm2). 2 in.2 typed a
    // thousand times over (2,000 in.2) is refused.
    {Quantity::StiffenerArea, Dimension::Area, closed(0, 200000), "AISC shapes; plausibility"},
    // Pipe and penstocks under external pressure: from NPS 1/8 to the
    // largest steel penstocks (about 12.4 m), whose buckling under vacuum
    // governs their wall. 24 in. typed ten times over (6.1 m) is a real
    // penstock; a thousand times over (610 m) is refused. Instrument tube
    // from 1/16 in. (1.6 mm) is the least; 1 mm refuses a diameter no pipe
    // has (1e-300 mm), which would be blamed on its wall.
    {Quantity::ExternalPipeDiameter, Dimension::Length, closed(1, 15000), "plausibility; hydro penstocks"},
    // B31.1 power piping: from low-pressure heating and condensate lines to
    // the feedwater of supercritical units (about 420 bar, 6,100 psi) and
    // their main steam (about 310 bar); 700 bar bounds them with a margin.
    // 1,500 psi or 103 bar typed ten times over (1,034 bar) is refused; the
    // row of all internal pressure (to 10,000 bar) is for Chapter IX and
    // reactor tubing, which B31.1 does not cover.
    {Quantity::PowerPipingPressure, Dimension::Pressure, closed(0, 700), "B31.1 100.1; supercritical units"},
    // Pipelines: from the tubing of instrument and sample lines and small
    // service lines (3 mm, 1/8 in.) to API 5L's largest line pipe, 84 in.
    // (2,134 mm). 12.75 in. typed ten times over (127.5 in.) is refused.
    {Quantity::LinePipeDiameter, Dimension::Length, closed(3, 2134), "API 5L (to 84 in.); tubing from 1/8 in."},
    // Chapter IX high-pressure pipe: from 1/8 in. (3 mm) coned-and-threaded
    // tubing to the heavy forgings of high-pressure plant, within B36.10M's
    // NPS 80 and below 100 in. (2,540 mm). 10.75 in. typed ten times over
    // (107.5 in.) is refused.
    {Quantity::ChapterIXDiameter, Dimension::Length, closed(3, 2540), "B31.3 Chapter IX; B36.10M; plausibility"},
    // (end of the jacketed pipe, refractory lining, wall thickness and external pressure)
    // Kinds of the relief valves, shoes, wind and acoustic vibration.
    // Set pressures: from tank breather and low-pressure relief valves
    // (a few mbar g) to the rupture discs of isostatic presses and waterjet
    // intensifiers (about 6,900 bar, 100,000 psi); LDPE reactor discs near
    // 3,500 bar, class 2500 valves near 420 bar. At or below atmospheric a
    // valve relieves nothing. 7,000 bar refuses 10 bar typed a thousand
    // times over (10,000 bar); 1 mbar g, below every breather's setting, is
    // the least.
    {Quantity::SetPressure, Dimension::Pressure, closed(0.001, 7000), "API RP 520 Part I; plausibility"},
    // Relieved, blown-down and let-down gas: from liquid helium and hydrogen
    // relief valves (-269 C, -253 C) and LNG (-162 C) to hot gas and fire-case
    // vapour at 815 C (the top of B31.3 Table A-1 and Section II Part D
    // Table 1A). 900 C refuses 100 C typed ten times over (1,000 C) and
    // 200 F as 2,000 F.
    {Quantity::ReliefTemperature, Dimension::Temperature, closed(units::kAbsZeroC, 900),
     "absolute zero; B31.3 Table A-1; plausibility"},
    // One device: from instrument and thermal relief valves (grams per hour)
    // to boiler main steam safety valves (about 130 kg/s each) and the largest
    // blow-down and flare loads (about 1,000 kg/s). 2,000 kg/s (7.2e6 kg/h)
    // refuses 10,000 kg/h typed a thousand times over (2,778 kg/s).
    {Quantity::ReliefMassFlow, Dimension::MassFlow, closed(1.0e-6, 2000), "plausibility"},
    // Inlet and outlet pipes of relief valves: from 1/4 in. tube (6.35 mm)
    // on instrument relief valves through valve outlets of 1 to 10 in.
    // (33.4 to 273 mm; pilot valves to 16 in., 406 mm) to expanded tail pipes
    // and vent stacks of NPS 36 (914 mm). A 6 in. outlet typed ten times
    // over (1,683 mm) is refused.
    {Quantity::ReliefPipeDiameter, Dimension::Length, closed(6, 1000), "B36.10M; plausibility"},
    // Their walls: from 0.02 in. (0.5 mm) instrument tube to XXS and
    // schedule 160 inlets of class 2500 valves (22 to 33 mm) and heavy
    // Chapter IX tube. 40 mm refuses a 7.11 mm wall typed ten times over
    // (71.1 mm, still less than half a 6 in. pipe's diameter).
    {Quantity::ReliefPipeWall, Dimension::Length, closed(0.5, 40), "B36.10M, B36.19M; plausibility"},
    // Pipe shoes: lengths from about 100 mm (4 in.) to long shoes of 1.2 m,
    // base plates 75 to 600 mm wide, heights to the pipe of 50 mm (bare
    // pipe) to 600 mm (thick cryogenic insulation). 50 to 1,500 mm refuses
    // each of them typed a tenth (a 14 in. shoe as 1.4 in.) or ten times
    // over (6 in. as 60 in.).
    {Quantity::ShoeDimension, Dimension::Length, closed(50, 1500), "plausibility; pipe support standards"},
    // Shoe plates: 3/16 in. (4.8 mm) light-gauge to about 40 mm for heavy
    // loads; 3/8 in. typed a tenth (0.95 mm) or ten times over (95 mm) is
    // refused.
    {Quantity::ShoePlateThickness, Dimension::Length, closed(3, 50), "plausibility; pipe support standards"},
    // (end of the relief valves, shoes, wind and acoustic vibration)
    // Kinds of the clamps, supports, trunnions and reducers.
    // Clamp connectors (VIII-1 Appendix 24) from small-bore hubs (a hub
    // outside diameter A near 25 mm, lips and shoulders of a few mm) to hubs
    // and clamps of NPS 60 (A about 2.3 m, a clamp's bolt circle near 2 m):
    // 5 m holds every dimension; any of them typed a thousand times over
    // (38 m for a 38 mm neck) is refused, ten times stays.
    {Quantity::ClampDimension, Dimension::Length, closed(0, 5000), "VIII-1 Appendix 24; plausibility"},
    // Sheet gaskets 0.8 to 3.2 mm, spiral wound 4.5 to 7.2 mm, ring joints
    // and lens rings of the large sizes to about 35 mm (B16.20): 100 mm
    // refuses 3.2 mm typed a thousand times over (3.2 m).
    {Quantity::ClampGasketThickness, Dimension::Length, closed(0, 100), "B16.20; plausibility"},
    // Appendix 24 takes lug bolts of 0.5 in. (12.7 mm) and over; the largest
    // studs are 4 in. (B18.2.1 and B1.1, 101.6 mm), a few 6 in.: 160 mm. A
    // 0.875 in. bolt typed ten times over (8.75 in.) is refused; below
    // 12.7 mm the window's own check names the minimum.
    {Quantity::ClampBoltDiameter, Dimension::Length, closed(0, 160), "VIII-1 Appendix 24; B18.2.1"},
    // Root areas from 3/8 in. class bolts (0.0775 in2, 50 mm2) to a 6 in.
    // bolt's (about 24 in2, 15,500 mm2): 30 to 20,000 mm2. A 7/8 in. bolt's
    // 0.419 in2 typed a tenth (27 mm2) or a thousand times over (419 in2) is
    // refused; ten times (4.19 in2, a 2.5 in. bolt) stays.
    {Quantity::ClampBoltArea, Dimension::Area, closed(30, 20000), "B1.1 thread root areas; plausibility"},
    // Trunnions and dummy legs from short stubs (25 mm) to legs of a few
    // metres reaching down to steel, and riser bracket plates and rings of
    // large stacks (up to about 2.5 m): 10 m. A length typed a thousand
    // times over (250 m for 250 mm) is refused. 0 where the part is absent
    // (no ring); 1 mm is the least part that bears a load, so that a length
    // of 1e-300 mm is named, not left to overflow the stresses.
    {Quantity::SupportLength, Dimension::Length, noneOr(1, 10000), "plausibility"},
    // Reinforcing pads, bracket plates and stiffener rings: structural
    // plate from 1/8 in. (3.175 mm) to about 150 mm on the largest stacks;
    // 0 is no pad or no ring. A plate typed a tenth (1 mm for 10 mm) or a
    // thousand times over (10 m) is refused.
    {Quantity::SupportPlateThickness, Dimension::Length, noneOr(3, 300), "plausibility"},
    // Fillet weld legs of pressure-part attachments: from 3 mm (1/8 in.,
    // the smallest fillet of B31.3 Fig. 328.5.2 and AWS D1.1 Table 5.8) to
    // about 25 mm, and multi-pass legs to 50 mm; 0 where no leg is given.
    // A leg typed a tenth (0.6 mm) or ten times over (60 mm) is refused.
    {Quantity::AttachmentWeldLeg, Dimension::Length, noneOr(2, 50), "B31.3 Fig. 328.5.2, AWS D1.1 Table 5.8"},
    // The heaviest load one trunnion carries: the base elbow of a
    // water-filled NPS 48 riser of 100 m, about 1.5 MN (150 t); 2 MN and
    // 2 MN.m. A load of a few kN typed a thousand times over is refused.
    {Quantity::TrunnionForce, Dimension::Force, closed(-2.0e6, 2.0e6), "plausibility"},
    {Quantity::TrunnionMoment, Dimension::Moment, closed(-2.0e6, 2.0e6), "plausibility"},
    // A clamp connector's axial force and moment, and the net load on all
    // the brackets of a riser or stack: up to the heaviest stacks (about
    // 1,000 t, 1e7 N) and 1e7 N.m. A load of tens of kN typed a thousand
    // times over is refused.
    {Quantity::ComponentForce, Dimension::Force, closed(-1.0e7, 1.0e7), "plausibility"},
    {Quantity::ComponentMoment, Dimension::Moment, closed(-1.0e7, 1.0e7), "plausibility"},
    // Pipe, plate and forging metals: from annealed aluminium (yield about
    // 20 MPa at temperature, tensile 55 MPa) through steels, X120 line pipe
    // (SMTS 931 MPa) and titanium alloys (Ti-6Al-4V, 895 MPa) to precipitation
    // hardened nickel alloys (Alloy 718, tensile 185 ksi, 1,276 MPa), the
    // strength row's top: 1,300 MPa. A strength above 130 MPa typed ten
    // times over is refused; 1 MPa, the strength row's least, refuses a
    // strength of no metal.
    {Quantity::MaterialStrength, Dimension::Stress, closed(1, 1300), "Section II Part D Tables Y-1 and U (SB-637 N07718)"},
    // Conical reducers and cone transitions from NPS 6 piping to the
    // largest columns (about 15 m across, cones several metres long): 30 m.
    // A cone 800 mm long typed a thousand times over (800 m) is refused.
    // 1 mm is less than any cone's or cylinder's diameter or length (the
    // smallest B16.9 reducers are 38 mm long) and refuses a slip such as
    // 1e-300 mm, which would be blamed on a wall or leave no half-apex angle.
    {Quantity::ConeDimension, Dimension::Length, closed(1, 30000), "plausibility"},
    // Shells and cones from thin ducts (2 mm) to heavy-wall reactors (about
    // 350 mm): 1 m. A 20 mm wall typed a thousand times over is refused.
    // 0.1 mm is less than any (tube walls from 0.5 mm) and refuses a wall of
    // 1e-300 mm, which the tolerance and allowance would be blamed for.
    {Quantity::ConeWall, Dimension::Length, closed(0.1, 1000), "plausibility"},
    // Outside a vessel cone: full vacuum (1.013 bar) and jackets (steam and
    // oil jackets up to about 100 bar): 200 bar. A vacuum of 1 bar typed a
    // thousand times over is refused.
    {Quantity::ConeExternalPressure, Dimension::Pressure, closed(0, 200), "plausibility"},
    // A cone transition of the largest columns carries the weight above it
    // (up to about 3,000 t) and the wind's moment (tens of MN.m): 3e7 N and
    // 5e7 N.m. A load of tens of kN typed a thousand times over is refused.
    {Quantity::ConeForce, Dimension::Force, closed(-3.0e7, 3.0e7), "plausibility"},
    {Quantity::ConeMoment, Dimension::Moment, closed(-5.0e7, 5.0e7), "plausibility"},
    // The pipe a trunnion or riser support is welded to: full vacuum to
    // Chapter IX piping (LDPE reactors near 3,500 bar, waterjet tubing near
    // 6,000 bar): 7,000 bar. 10 bar typed a thousand times over is refused.
    {Quantity::SupportPipePressure, Dimension::Pressure, {kFullVacuumBarG, 7000, false, false, kFullVacuumGrace},
     "plausibility; full vacuum, B31.3 Chapter IX"},
    // (end of the clamps, supports, trunnions and reducers)
    // Kinds of the rotating-equipment nozzles (API 610, 611, 617, NEMA SM-23, EN ISO 5199), large components and tees.
    // Nozzles whose loads these codes limit: from NPS 1 (EN ISO 5199
    // Tables B.1/B.2 start at DN 25; the smallest API 610 and NEMA SM-23
    // machines have NPS 1 to 1-1/2 connections) to the largest compressor
    // nozzles and turbine exhausts (near 120 in.) and large vertical pumps'
    // NPS 60 to 96 discharges. 200 in. (5 m) is past any; a bore typed
    // x1000 (or in mm where the field is in inches) is refused, ten times
    // (60, 120 in.) stays; a tenth of NPS 4 (0.4 in.) is refused.
    {Quantity::NozzleBore, Dimension::Length, closed(25.4, 5080), "EN ISO 5199 Annex B; API 617; plausibility"},
    // Loads on a rotating-equipment nozzle: the codes' allowables stay below
    // about 1e5 N and 1e5 N.m (NEMA SM-23 8.4.6 on a 120 in. exhaust, times
    // API 617's 1.85), and a piping analysis of a rigid first layout may put
    // a hundred times that on a nozzle. No nozzle of 200 in. or less takes
    // more than its own pipe carries before it yields: a 120 in. pipe of
    // 1 in. wall at 250 MPa yields near 6e7 N axially and 5e7 N.m in
    // bending; 1e8 bounds both, so a large load (1e5 N and up) typed x1000
    // is refused, while a worked load of 1e3 N typed x1000 (1e6 N, real on
    // a large nozzle) stays.
    {Quantity::NozzleForce, Dimension::Force, closed(-1.0e8, 1.0e8), "NEMA SM-23 8.4.6, API 617; yield of the nozzle's pipe"},
    {Quantity::NozzleMoment, Dimension::Moment, closed(-1.0e8, 1.0e8), "NEMA SM-23 8.4.6, API 617; yield of the nozzle's pipe"},
    // From a nozzle face to the balance point or pump centre: within the
    // machine, from 0 to the largest single casings (LNG refrigerant
    // compressors and mechanical-drive turbines of about 10 to 15 m); 30 m
    // is past any, so a distance of inches or a few metres typed x1000 is
    // refused, ten times stays.
    {Quantity::MachineOffset, Dimension::Length, closed(-3.0e4, 3.0e4), "plausibility; machine size"},
    // NEMA SM-23 1.00, API 611 1.00, API 617 1.85, API 610 Table 5 1 and
    // Annex F 2, EN ISO 5199 1.0; owners' and vendors' agreements range from
    // about half the code's loads (a weaker casing, EN ISO 5199's reductions
    // for vertical pumps at low pressure) to about three times. A factor of
    // 1 or 2 typed a tenth (0.1, 0.2) or ten times (10, 20) is refused.
    {Quantity::NozzleLoadFactor, Dimension::None, closed(0.3, 5), "NEMA SM-23 8.4.6, API 617, API 610 Annex F, EN ISO 5199 Annex B; plausibility"},
    // Caps, mitres, line blinds and tees' rings: from NPS 1/2 to the largest vessels,
    // spheres and penstocks (about 20 to 25 m across); 50 m is past any, so
    // a diameter typed x1000 (610 m for 610 mm) is refused, ten times stays.
    // NPS 1/2 (21.3 mm) is the least; 1 mm refuses a diameter no part has
    // (1e-300 mm), which would be blamed on its wall.
    {Quantity::ComponentDiameter, Dimension::Length, closed(1, 5.0e4), "plausibility; vessels and penstocks"},
    // Rings (pads) and fillet weld legs of real branch connections: from a
    // few mm to about the thickest headers' walls (Chapter IX forgings and
    // heavy-wall headers near 150 mm); 300 mm is past any, so a leg or pad
    // typed x1000 (7.1 m for 7.1 mm) is refused, ten times stays.
    {Quantity::TeeWeldOrPad, Dimension::Length, closed(0, 300), "B31.3 304.3.3, Fig. 328.5.4D; plausibility"},
    // (end of the rotating-equipment nozzles (API 610, 611, 617, NEMA SM-23, EN ISO 5199), large components and tees)
};

// Row i describes Quantity i, so rangeRow is an index.
constexpr bool inQuantityOrder() {
  for (std::size_t i = 0; i < std::size(kTable); ++i)
    if (static_cast<std::size_t>(kTable[i].quantity) != i) return false;
  return true;
}
static_assert(inQuantityOrder(), "the range table is out of Quantity order");
// clang-format on

struct UnitRow {
  Unit unit;
  Dimension dimension;
  double factor;  // base units per unit
  double offset;  // base = value * factor + offset
  const char* word;
};

constexpr double kLb = 0.45359237;  // kg per lb
constexpr double kFiveNinths = 5.0 / 9.0;

// clang-format off
constexpr UnitRow kUnits[] = {
    {Unit::None, Dimension::None, 1, 0, ""},
    {Unit::Mm, Dimension::Length, 1, 0, "mm"},
    {Unit::Cm, Dimension::Length, 10, 0, "cm"},
    {Unit::M, Dimension::Length, 1000, 0, "m"},
    {Unit::Km, Dimension::Length, 1.0e6, 0, "km"},
    {Unit::In, Dimension::Length, units::kMmPerIn, 0, "in."},
    {Unit::Ft, Dimension::Length, units::kMmPerFt, 0, "ft"},
    {Unit::Bar, Dimension::Pressure, 1, 0, "bar"},
    {Unit::KPa, Dimension::Pressure, 0.01, 0, "kPa"},
    {Unit::Pa, Dimension::Pressure, 1.0e-5, 0, "Pa"},
    {Unit::MPaP, Dimension::Pressure, 10, 0, "MPa"},
    {Unit::Psi, Dimension::Pressure, 1 / units::kPsiPerBar, 0, "psi"},
    {Unit::KsiP, Dimension::Pressure, 1000 / units::kPsiPerBar, 0, "ksi"},
    {Unit::MPa, Dimension::Stress, 1, 0, "MPa"},
    {Unit::Psi_S, Dimension::Stress, 1 / units::kPsiPerMpa, 0, "psi"},
    {Unit::Ksi, Dimension::Stress, 1000 / units::kPsiPerMpa, 0, "ksi"},
    {Unit::KPaS, Dimension::Stress, 0.001, 0, "kPa"},
    {Unit::GPa, Dimension::Modulus, 1, 0, "GPa"},
    {Unit::MPaE, Dimension::Modulus, 0.001, 0, "MPa"},
    {Unit::Msi, Dimension::Modulus, units::kPsiPerMsi / units::kPsiPerGpa, 0, "x 10^6 psi"},
    {Unit::PsiE, Dimension::Modulus, 1 / units::kPsiPerGpa, 0, "psi"},
    {Unit::DegC, Dimension::Temperature, 1, 0, "deg C"},
    {Unit::DegF, Dimension::Temperature, kFiveNinths, -32 * kFiveNinths, "deg F"},
    {Unit::Kelvin, Dimension::Temperature, 1, units::kAbsZeroC, "K"},
    {Unit::Rankine, Dimension::Temperature, kFiveNinths, units::kAbsZeroC, "deg R"},
    {Unit::KgM3, Dimension::Density, 1, 0, "kg/m3"},
    {Unit::LbFt3, Dimension::Density, units::kKgm3PerLbft3, 0, "lb/ft3"},
    {Unit::LbIn3, Dimension::Density, units::kKgm3PerLbft3 * 1728, 0, "lb/in3"},
    {Unit::M2s, Dimension::Viscosity, 1, 0, "m2/s"},
    {Unit::Ft2s, Dimension::Viscosity, 0.09290304, 0, "ft2/s"},
    {Unit::CSt, Dimension::Viscosity, 1.0e-6, 0, "cSt"},
    {Unit::N, Dimension::Force, 1, 0, "N"},
    {Unit::KN, Dimension::Force, 1000, 0, "kN"},
    {Unit::Lbf, Dimension::Force, units::kNPerLbf, 0, "lbf"},
    {Unit::Kip, Dimension::Force, units::kNPerLbf * 1000, 0, "kip"},
    {Unit::Nm, Dimension::Moment, 1, 0, "N.m"},
    {Unit::KNm, Dimension::Moment, 1000, 0, "kN.m"},
    {Unit::LbfFt, Dimension::Moment, units::kNmPerLbfFt, 0, "lbf.ft"},
    {Unit::LbfIn, Dimension::Moment, units::kNmPerLbfFt / 12, 0, "lbf.in"},
    {Unit::KgS, Dimension::MassFlow, 1, 0, "kg/s"},
    {Unit::KgH, Dimension::MassFlow, 1 / 3600.0, 0, "kg/h"},
    {Unit::LbS, Dimension::MassFlow, kLb, 0, "lb/s"},
    {Unit::LbH, Dimension::MassFlow, kLb / 3600, 0, "lb/h"},
    {Unit::Mm2, Dimension::Area, 1, 0, "mm2"},
    {Unit::Cm2, Dimension::Area, 100, 0, "cm2"},
    {Unit::In2, Dimension::Area, units::kMm2PerIn2, 0, "in2"},
    {Unit::Deg, Dimension::Angle, 1, 0, "deg"},
    {Unit::Kg, Dimension::Mass, 1, 0, "kg"},
    {Unit::Lb, Dimension::Mass, kLb, 0, "lb"},
    {Unit::MPerS, Dimension::Velocity, 1, 0, "m/s"},
    {Unit::FtPerS, Dimension::Velocity, units::kMmPerFt / 1000, 0, "ft/s"},
    // 1 W/m.K is 0.5779 Btu/hr.ft.deg F, 1 Btu/hr.ft2.deg F is 5.678 W/m2.K,
    // as the pipe shoe calculation converts them.
    {Unit::WPerMK, Dimension::Conductivity, 1, 0, "W/m.K"},
    {Unit::BtuPerHrFtF, Dimension::Conductivity, 1 / units::kBtuHrFtFPerWmK, 0, "Btu/hr.ft.deg F"},
    {Unit::WPerM2K, Dimension::FilmCoefficient, 1, 0, "W/m2.K"},
    {Unit::BtuPerHrFt2F, Dimension::FilmCoefficient, units::kWm2KPerBtuHrFt2F, 0, "Btu/hr.ft2.deg F"},
    {Unit::Mm4, Dimension::None, 1, 0, "mm4"},
    {Unit::In4, Dimension::None, 1, 0, "in4"},
    {Unit::NPerMm, Dimension::None, 1, 0, "N/mm"},
    {Unit::LbfPerIn, Dimension::None, 1, 0, "lbf/in."},
};
// clang-format on

const UnitRow& unitRow(Unit u) {
  for (const UnitRow& r : kUnits)
    if (r.unit == u) return r;
  Q_ASSERT_X(false, "kit::unitRow", "unit missing from the table");
  return kUnits[0];
}

// Digits before the point of a magnitude (negative below 0.1).
int digitsBefore(double a) { return static_cast<int>(std::floor(std::log10(a))) + 1; }
// Magnitudes printed without an exponent.
bool plain(double a) { return a >= 1e-4 && a < 1e9; }

// The step a printed limit is rounded to: six significant digits, or whole
// units for a number of more than six digits before the point.
double printStep(double a) {
  const int before = digitsBefore(a);
  return std::pow(10.0, plain(a) ? -std::max(0, 6 - before) : before - 6);
}

// A band limit as a message states it: up to six significant digits, no
// exponent for the magnitudes the table holds.
QString number(double v) {
  if (v == 0) return QStringLiteral("0");
  const double a = std::fabs(v);
  if (plain(a)) {
    QString s = QString::number(v, 'f', std::max(0, 6 - digitsBefore(a)));
    if (s.contains(QLatin1Char('.'))) {
      while (s.endsWith(QLatin1Char('0'))) s.chop(1);
      if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s;
  }
  return QString::number(v, 'g', 6);
}

bool inBand(const Band& b, double value) {
  if (!std::isfinite(value)) return false;
  if (b.zeroTaken && value == 0) return true;
  // A limit converted into another unit may differ from the typed limit in
  // its last bit: a value equal to a limit within 1e-12 of the limit itself
  // is the limit. Relative to that limit alone, so that the band holds what
  // it prints: "0 < value" takes every positive value, however small.
  const double loTol = 1e-12 * std::fabs(b.lo), hiTol = 1e-12 * std::fabs(b.hi);
  const double grace = b.loOpen ? 0.0 : b.loGrace * std::fabs(b.lo);
  const bool aboveLo = b.loOpen ? value > b.lo + loTol : value >= b.lo - grace - loTol;
  const bool belowHi = b.hiOpen ? value < b.hi - hiTol : value <= b.hi + hiTol;
  return aboveLo && belowHi;
}

// A limit of the band as printed. A closed limit converted into another unit
// rarely has six digits (1 km is 39370.0787 in.): rounded to the nearest it
// may fall outside the band (39370.1), and a user who types the printed
// limit back would be refused. Such a limit is printed rounded inwards
// (39370), which the band takes; an open limit is never taken, so it is
// printed as it is.
QString limitNumber(const Band& b, bool upper) {
  const double v = upper ? b.hi : b.lo;
  const QString nearest = number(v);
  if ((upper ? b.hiOpen : b.loOpen) || v == 0 || inBand(b, nearest.toDouble())) return nearest;
  const double step = printStep(std::fabs(v));
  double w = upper ? std::floor(v / step) * step : std::ceil(v / step) * step;
  QString s = number(w);
  // The division may leave the quotient a bit off a whole step: one more step in.
  if (!inBand(b, s.toDouble())) s = number(upper ? w - step : w + step);
  return s;
}

}  // namespace

std::span<const RangeRow> rangeTable() { return kTable; }

const RangeRow& rangeRow(Quantity q) {
  const auto i = static_cast<std::size_t>(q);
  Q_ASSERT_X(i < std::size(kTable), "kit::rangeRow", "a Quantity with no row");
  return kTable[i];
}

Dimension dimensionOf(Unit u) { return unitRow(u).dimension; }
QString unitWord(Unit u) { return QString::fromLatin1(unitRow(u).word); }

double toBase(double value, Unit u) {
  const UnitRow& r = unitRow(u);
  return value * r.factor + r.offset;
}

double fromBase(double base, Unit u) {
  const UnitRow& r = unitRow(u);
  return (base - r.offset) / r.factor;
}

Band bandIn(const FieldRange& f, bool si) {
  Band b = f.own;
  if (f.own.lo > f.own.hi) {
    const RangeRow& row = rangeRow(f.quantity);
    const Unit u = si ? f.si : f.eng;
    Q_ASSERT_X(dimensionOf(u) == row.dimension, "kit::bandIn", "a field's unit does not measure its quantity");
    b = {fromBase(row.band.lo, u), fromBase(row.band.hi, u), row.band.loOpen, row.band.hiOpen, row.band.loGrace,
         row.band.zeroTaken};
  }
  b.zeroTaken = b.zeroTaken || f.zeroIsNone;
  return b;
}

double atLeastFullVacuum(double gauge, Unit u) {
  Q_ASSERT_X(dimensionOf(u) == Dimension::Pressure, "kit::atLeastFullVacuum", "not a pressure unit");
  return std::max(gauge, fromBase(kFullVacuumBarG, u));
}

bool inRange(const FieldRange& f, double value, bool si) { return inBand(bandIn(f, si), value); }

QString bandText(const FieldRange& f, bool si) {
  const Band b = bandIn(f, si);
  const QString unit = unitWord(si ? f.si : f.eng);
  QString s = (b.zeroTaken ? QStringLiteral("0, or ") : QString()) + limitNumber(b, false) + (b.loOpen ? QStringLiteral(" < ") : QStringLiteral(" <= ")) +
              QStringLiteral("value") + (b.hiOpen ? QStringLiteral(" < ") : QStringLiteral(" <= ")) +
              limitNumber(b, true);
  if (!unit.isEmpty()) s += QLatin1Char(' ') + unit;
  return s;
}

QString bandText(const FieldRange& f) {
  const QString si = bandText(f, true), eng = bandText(f, false);
  return si == eng ? si : QStringLiteral("%1, or %2").arg(si, eng);
}

QString bandDigitsText(double value, const Band& band) {
  if (!std::isfinite(value)) return generalText(value);
  const QString shown = number(value);
  if (!inBand(band, value) || inBand(band, shown.toDouble())) return shown;
  for (int digits = 7; digits < 15; ++digits) {
    const QString more = QString::number(value, 'g', digits);
    if (inBand(band, more.toDouble())) return more;
  }
  return generalText(value);
}

QString limitText(const FieldRange& f, bool si, bool upper) {
  const QString unit = unitWord(si ? f.si : f.eng);
  const QString n = limitNumber(bandIn(f, si), upper);
  return unit.isEmpty() ? n : n + QLatin1Char(' ') + unit;
}

std::optional<QString> rangeRefusal(const FieldRange& f, const QString& text, bool si, const QString& fieldName) {
  if (!f.checked()) return std::nullopt;
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  bool ok = false;
  const double v = t.toDouble(&ok);  // "C" number format, no group separators
  if (!ok || !std::isfinite(v))
    return QStringLiteral("Fatal Error - %1: \"%2\" is not a number (%3).").arg(fieldName, t, bandText(f, si));
  if (inRange(f, v, si)) return std::nullopt;
  const QString refusal = QStringLiteral("Fatal Error - %1: value out of range (%2).").arg(fieldName, bandText(f, si));
  const char* advice = v <= bandIn(f, si).lo ? f.adviceBelow : f.adviceAbove;
  return advice ? refusal + QLatin1Char(' ') + QString::fromUtf8(advice) : refusal;
}

namespace {

// A minus sign before a zero ("-0", "-0.0", as a stress program or a
// spreadsheet writes a signed zero) is the 0 a band takes.
bool signedZero(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok && v == 0;
}

}  // namespace

std::optional<QString> signRefusal(const FieldRange& f, const QString& text, bool si, const QString& fieldName) {
  if (!f.checked() || !text.trimmed().startsWith(QLatin1Char('-'))) return std::nullopt;
  if (bandIn(f, si).lo < 0) return std::nullopt;
  if (signedZero(text) && inBand(bandIn(f, si), 0)) return std::nullopt;
  return QStringLiteral("Invalid (-ve) Data Entry - %1 (%2).").arg(fieldName, bandText(f, si));
}

QString entryRefusal(const FieldRange& f, std::optional<bool> si, const QString& fieldName, const QString& reason) {
  QString s = QStringLiteral("Invalid Data Entry - ") + fieldName;
  if (f.checked()) s += QStringLiteral(" (%1)").arg(si ? bandText(f, *si) : bandText(f));
  return s + (reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + reason);
}

std::optional<QString> signRefusal(const FieldRange& f, const QString& text, const QString& fieldName) {
  if (!f.checked() || !text.trimmed().startsWith(QLatin1Char('-'))) return std::nullopt;
  const Band si = bandIn(f, true), eng = bandIn(f, false);
  if (si.lo < 0 || eng.lo < 0) return std::nullopt;
  if (signedZero(text) && inBand(si, 0) && inBand(eng, 0)) return std::nullopt;
  const QString both = bandText(f, true);
  // A band whose lower limit is 0 reads alike in every unit; one above 0
  // (a modulus, a mass flow) is stated by the side the minus sign breaks,
  // "0 <=" where 0 itself is taken as none.
  const QString band = both == bandText(f, false) ? both
                       : si.zeroTaken ? QStringLiteral("0 <= value")
                       : si.lo == 0 && eng.lo == 0 && si.loOpen == eng.loOpen
                           ? QStringLiteral("0 %1 value").arg(si.loOpen ? QStringLiteral("<") : QStringLiteral("<="))
                           : QStringLiteral("0 < value");
  return QStringLiteral("Invalid (-ve) Data Entry - %1 (%2).").arg(fieldName, band);
}

}  // namespace kit
