#include "flange/reports/reportdispatch.h"

namespace flange {

CaseOptions CaseOptions::of(const ReportSource& s) {
  CaseOptions o;
  o.weldNeck = s.chosen(QStringLiteral("Optwn"));
  o.slipOn = s.chosen(QStringLiteral("Optso"));
  o.flatPlate = s.chosen(QStringLiteral("Optflatpl"));
  o.fullFace = s.chosen(QStringLiteral("Optfullf"));
  o.asme = s.chosen(QStringLiteral("Optasme"));
  o.asme2 = s.chosen(QStringLiteral("Optasme2"));
  o.pd5500 = s.chosen(QStringLiteral("Opt5500"));
  o.cen = s.chosen(QStringLiteral("Optcen"));
  return o;
}

FlangeReport reportFor(const CaseOptions& o) {
  const bool narrow = !o.fullFace;
  if (o.cen && narrow && (o.weldNeck || o.slipOn)) return FlangeReport::hardcopycen;
  if (o.fullFace && o.cen) return FlangeReport::hardcopyfullcen;
  if (o.fullFace && o.pd5500) return FlangeReport::hardcopyfullbs5500;
  if (o.asme && o.fullFace && (o.weldNeck || o.slipOn)) return FlangeReport::hardcopyfullwnasme;
  if (o.asme && o.fullFace && o.flatPlate) return FlangeReport::hardcopyfullflatasme;
  if (o.asme2) return FlangeReport::Hardcopyasmediv2;
  if (!o.cen && narrow && (o.weldNeck || o.slipOn)) return FlangeReport::Hardcopy;
  if (narrow && o.flatPlate) return FlangeReport::hardcopyflat;
  return FlangeReport::None;
}

QString reportName(FlangeReport r) {
  switch (r) {
    case FlangeReport::hardcopycen: return QStringLiteral("hardcopycen");
    case FlangeReport::hardcopyfullcen: return QStringLiteral("hardcopyfullcen");
    case FlangeReport::hardcopyfullbs5500: return QStringLiteral("hardcopyfullbs5500");
    case FlangeReport::hardcopyfullwnasme: return QStringLiteral("hardcopyfullwnasme");
    case FlangeReport::hardcopyfullflatasme: return QStringLiteral("hardcopyfullflatasme");
    case FlangeReport::Hardcopyasmediv2: return QStringLiteral("Hardcopyasmediv2");
    case FlangeReport::Hardcopy: return QStringLiteral("Hardcopy");
    case FlangeReport::hardcopyflat: return QStringLiteral("hardcopyflat");
    case FlangeReport::None: break;
  }
  return {};
}

KeyDiagram printedDiagramFor(const CaseOptions& o) {
  if (o.flatPlate) return KeyDiagram::FlatPlate;
  if (o.slipOn) return o.fullFace ? KeyDiagram::SlipOnFf : KeyDiagram::SlipOnRf;
  if (o.weldNeck && o.fullFace) return KeyDiagram::WeldNeckFf;
  return KeyDiagram::WeldNeckRf;
}

}  // namespace flange
