#pragma once
// Section properties and weights per length of a plain pipe.
#include <QString>

namespace pipesection {

// pi as the pipe-data window has always used it (eight significant digits).
constexpr double kPi = 3.1415927;

// A pipe whose wall is positive and less than half its diameter.
bool isPipe(double od, double wall);

struct Section {
  double od = 0;       // in.
  double id = 0;       // in.
  double area = 0;     // metal area: in2, or mm2 in SI
  double flow = 0;     // bore area: in2 or mm2
  double inertia = 0;  // in4 or mm4
  double modulus = 0;  // in3 or mm3
  // Set when a property is beyond the double range (D of about 1e77 in. and
  // up: D^4 overflows); the properties are then 0 and not to be shown.
  QString fatal;
};

// The message of a section that cannot be calculated.
inline const char* const kSectionTooLarge =
    "The pipe dimensions are too large: the section properties cannot be calculated.";

// D and d in inches; the four properties come back in the unit system asked for.
Section sectionProperties(double od, double id, bool si);

// " #######.##", or " 0.#### e+##" above 10^6 (exactly 10^6 keeps the fixed form).
QString propertyText(double v);

struct WeightInput {
  double pipeDensity = 0;   // kg/m3 or lb/ft3
  double fluidDensity = 0;
  double insulDensity = 0;
  double insulThk = 0;      // mm or in.
  double cladDensity = 0;
  double cladThk = 0;       // mm or in.
};

struct Weights {
  // Each weight as its general text (up to 15 significant digits); the net
  // weight and the equivalent density are worked from these texts.
  QString pipe = QStringLiteral("0"), fluid = QStringLiteral("0"),
          insul = QStringLiteral("0"), clad = QStringLiteral("0"), net = QStringLiteral("0");
  double insulod = 0;    // mm or in.
  double cladod = 0;     // mm or in.
  double eqdensity = 0;  // kg/m3 or lb/ft3; 0 unless all four insulation and cladding inputs are > 0
  // Set when a weight or diameter is beyond the double range (a density of
  // 1e308, say); the weights are then "0" and not to be shown.
  QString fatal;
};

// The message of weights that cannot be calculated.
inline const char* const kWeightsTooLarge =
    "The densities or thicknesses are too large: the weights cannot be calculated.";

// Weights per metre (SI, kg/m) or per foot (English, lb/ft) of a pipe of
// outside diameter od (in.) with the metal and bore areas of its section
// (mm2 or in2).
Weights pipeWeights(const WeightInput& in, double od, double area, double flow, bool si);

// Display texts of the weights.
QString weightText(double v);       // " #####.##"
QString largeWeightText(double v);  // fluid and net: " 0.#### e+##" above 10^6
QString densityText(double v);     // "####.##"

}  // namespace pipesection
