#pragma once
// Scale half section of a flange: the drawing as plain primitives in twips of
// a 4605 x 4245 picture (y grows downwards), the approximate stud-bolt length
// and the steel weights of the flange and of its bolt sets. The window paints
// the primitives into its picture box and the report prints the same
// primitives on the page, so both are one drawing at one scale.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace flange {

// The flange as the design window holds it, every length in inches.
struct FlangeDrawingInput {
  enum class Facing { RfFlat, RfSpiral, RingJoint, FlatFace, FullFace };
  enum class Type { WeldNeck, SlipOn, LapJoint, FlatPlate };
  bool si = false;  // lengths were entered in mm; captions in mm and N
  Facing facing = Facing::RfFlat;
  Type type = Type::WeldNeck;
  double A = 0, B = 0, C = 0, g0 = 0, g1 = 0, L = 0, h = 0, t = 0, rf = 0, FD = 0;
  double W = 0, Gr = 0, Do = 0, Di = 0, dh = 0, db = 0;
  double n = 0;  // bolt count as entered
};

// Reads the cells by control name (Texta ... Textnb) as Val of their text;
// every length but the bolt count is divided by 25.4 when `si`. A flat face
// has no raised face (rf = 0).
FlangeDrawingInput drawingInputFromCells(const std::function<QString(const char* cell)>& text, bool si,
                                         FlangeDrawingInput::Facing facing,
                                         FlangeDrawingInput::Type type);

enum class Pen { Solid, Dot, DashDot, DashDotDot };

// A black line, circle or arc of the drawn picture (what the printed page
// reproduces). Arcs run anticlockwise from `start` to `end` radians, 0 at 3
// o'clock.
struct Stroke {
  enum class Kind { Line, Circle, Arc };
  Kind kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends; centre in x1, y1
  double r = 0, start = 0, end = 0;
  Pen pen = Pen::Solid;
};

// Movable controls laid over the picture: shapes, the bolt axis line and
// captions. Shown in the window only; the printed page describes them in text.
struct OverlayShape {
  enum class Kind { Rectangle, Oval };
  enum class Hatch { DownwardDiagonal, DiagonalCross };
  QString name;
  Kind kind = Kind::Rectangle;
  Hatch hatch = Hatch::DownwardDiagonal;
  double left = 0, top = 0, width = 0, height = 0;
  bool visible = false;
};

struct OverlayLine {
  QString name;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool visible = true;  // grey dotted
};

struct OverlayLabel {
  QString name, text;
  double left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  bool bold = false;
  bool panel = false;  // on the button-face colour instead of the picture's
};

struct ScaleDrawing {
  double widthTwips = 0, heightTwips = 0;
  std::vector<Stroke> strokes;
  std::vector<OverlayShape> shapes;
  std::vector<OverlayLine> lines;
  std::vector<OverlayLabel> labels;
  // Why nothing is drawn (inputs that give no finite scale); empty when drawn.
  QString problem;

  const OverlayLabel* label(const QString& name) const;
  const OverlayShape* shape(const QString& name) const;
  // Lowest point of the drawn picture (largest y) and the rightmost x there.
  struct Point { double x = 0, y = 0; };
  std::optional<Point> lowestPoint() const;
};

struct SectionPlot {
  ScaleDrawing drawing;
  double s = 0;  // twips per inch
  // Reference places, twips: outside edge, bore, raised-face edge, bolt axis,
  // arrow at G; face, raised-face surface, back face, hub end.
  double xOD = 0, xB = 0, xRF = 0, xC = 0, xG = 0;
  double yF = 0, yR = 0, yK = 0, yT = 0;
  double G = 0;            // gasket reaction diameter, in.
  double studLength = 0;   // in., after the length allowance
  double flangeWeight = 0; // lbf (English) or N (SI)
  double boltWeight = 0;   // studs and two nuts each, lbf or N
};

SectionPlot sectionPlot(const FlangeDrawingInput& in);

// Steel density, lbf per cubic inch, as the weights use it (N through kit::units::kNPerLbf).
inline constexpr double kSteelLbfPerIn3 = 0.28359929;

}  // namespace flange
