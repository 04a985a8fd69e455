#include "flange/calc/designboxescalc.h"

namespace flange {

bool boxTakesPart(const DesignChoice& d, const QString& box) {
  const bool ring = d.facing == Facing::RingJoint;
  const bool raised = d.facing == Facing::RfFlat || d.facing == Facing::RfSpiral || ring;
  // The parallel length L is the weld neck's alone; a slip-on, lap joint or
  // flat plate empties and locks it.
  if (box == QLatin1String("Textl")) return d.type == FlangeType::WeldNeck;
  // A flat plate is a ring without hub.
  if (box == QLatin1String("Textg0") || box == QLatin1String("Textg1") || box == QLatin1String("Texth"))
    return d.type != FlangeType::FlatPlate;
  // The raised face: a flat or full face has none. The face diameter also
  // bounds the lap of a lap joint, which opens it again under its flat face.
  if (box == QLatin1String("Textrf")) return raised;
  if (box == QLatin1String("Textfd")) return raised || d.type == FlangeType::LapJoint;
  // A ring joint's gasket is its pitch circle and width; every other
  // facing's its two diameters.
  if (box == QLatin1String("Textg") || box == QLatin1String("Textw")) return ring;
  if (box == QLatin1String("Textgdi") || box == QLatin1String("Textgdo")) return !ring;
  // The bolt modulus is Appendix Y's (full face) alone; the cold modulus
  // gives the ASME rigidity index at bolt-up, which PD 5500 and EN 13445-3
  // do not have.
  if (box == QLatin1String("Texteb")) return d.facing == Facing::FullFace;
  if (box == QLatin1String("Textec")) return d.code == DesignCode::AsmeDiv1 || d.code == DesignCode::AsmeDiv2;
  return true;
}

QString designText(const DesignChoice& d, const QString& box, const QString& typed) {
  return boxTakesPart(d, box) ? typed : QStringLiteral("0");
}

}  // namespace flange
