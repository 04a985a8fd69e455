/*
 * Turns a computed drawing into canvas strokes, a picture box with caption labels, and the two
 * plots of the results window. drawScalePlots computes both views from one input, and
 * showScaleDrawing hands each to a box whose paint callback calls paintScaleDrawing. That callback
 * owns a copy of the drawing, so a repaint needs nothing from the caller. The captions are child
 * labels found by name, which is how a second call updates them rather than adding more.
 */
#include "flange/results/sectionplotview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "flange/results/endviewcaptionscalc.h"
#include "flange/results/resultlayout.h"
#include "flange/results/sectionplotcaptionscalc.h"
#include "kit/twips.h"
#include "flange/input/flangeinput1.h"
#include "kit/ui/builder.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"

namespace flange {

namespace {

Qt::PenStyle penStyle(Pen p) {
  switch (p) {
    case Pen::Dot:
      return Qt::DotLine;
    case Pen::DashDot:
      return Qt::DashDotLine;
    case Pen::DashDotDot:
      return Qt::DashDotDotLine;
    case Pen::Solid:
      break;
  }
  return Qt::SolidLine;
}

void paintShape(kit::Canvas& c, const OverlayShape& s) {
  if (!s.visible) return;
  const QPointF a = c.toDevice(s.left, s.top);
  const QRectF r(a, QSizeF(c.toDeviceDX(s.width), c.toDeviceDY(s.height)));
  QPainter& p = c.painter();
  // The hatch brush and pen are undone by the restore below, so they do not carry over to what is
  // drawn next.
  p.save();
  // Width 0 is a cosmetic pen: one device pixel at any scale.
  p.setPen(QPen(Qt::black, 0));
  p.setBrush(QBrush(Qt::black, s.hatch == OverlayShape::Hatch::DiagonalCross ? Qt::DiagCrossPattern
                                                                             : Qt::FDiagPattern));
  if (s.kind == OverlayShape::Kind::Oval)
    p.drawEllipse(r);
  else
    p.drawRect(r);
  p.restore();
}

}  // namespace

void paintScaleDrawing(kit::Canvas& c, const ScaleDrawing& d, bool overlays) {
  // A QColor, not Qt::black: the enum would convert to the aspect argument.
  const QColor black(Qt::black);
  c.setDrawWidth(1);
  for (const Stroke& s : d.strokes) {
    c.setDrawStyle(penStyle(s.pen));
    switch (s.kind) {
      case Stroke::Kind::Line:
        c.line(s.x1, s.y1, s.x2, s.y2, black);
        break;
      case Stroke::Kind::Circle:
        c.circle(s.x1, s.y1, s.r, black);
        break;
      case Stroke::Kind::Arc:
        c.arc(s.x1, s.y1, s.r, s.start, s.end, black);
        break;
    }
  }
  // The last stroke may have left a dotted or dashed style, so it is put back to solid before a
  // return without overlays.
  c.setDrawStyle(Qt::SolidLine);
  if (!overlays) return;
  for (const OverlayShape& s : d.shapes) paintShape(c, s);
  c.setDrawStyle(Qt::DotLine);
  for (const OverlayLine& l : d.lines)
    if (l.visible) c.line(l.x1, l.y1, l.x2, l.y2, QColor(128, 128, 128));
  c.setDrawStyle(Qt::SolidLine);
}

kit::PictureBox* showScaleDrawing(QWidget* parent, const QString& name, double leftTwips, double topTwips,
                                  const ScaleDrawing& d) {
  // Made the first time a drawing is shown there; a design-time placeholder
  // of that name (the results window's) gives way to it, hidden and kept:
  // the window puts it back as it is loaded again (Form::keepForLoadingAgain).
  QWidget* shown = parent->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
  auto* box = qobject_cast<kit::PictureBox*>(shown);
  if (!box) {
    if (shown) {
      // Without its name the placeholder no longer answers the lookup above, so the next call
      // finds the new box.
      shown->setObjectName(QString());
      shown->hide();
    }
    box = kit::build<kit::PictureBox>(parent, {"", kit::Kind::Picture, "", 0, 0, 0, 0, {.laidOut = true}});
    box->setObjectName(name);
  }
  kit::placeTwips(box, leftTwips, topTwips, d.widthTwips, d.heightTwips);
  box->setBackColor(Qt::white);
  // `d` is captured by value because the box can repaint long after this call returns.
  box->setDrawing([d](kit::Canvas& c) { paintScaleDrawing(c, d, true); });
  // The drawing's captions, made the first time and rewritten on a redraw.
  auto place = [box](const QString& labelName, const QString& text, double l, double t, double w, double h,
                     bool visible, bool bold, bool panel) {
    auto* lab = box->findChild<QLabel*>(labelName, Qt::FindDirectChildrenOnly);
    if (!lab) lab = kit::build<QLabel>(box, {"", kit::Kind::Label, "", 0, 0, 0, 0, {.laidOut = true}});
    lab->setObjectName(labelName);
    lab->setText(text);
    kit::placeTwips(lab, l, t, w, h);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8);
    f.setBold(bold);
    lab->setFont(f);
    lab->setAutoFillBackground(panel);
    lab->setVisible(visible);
    return lab;
  };
  for (const OverlayLabel& l : d.labels)
    place(l.name, l.text, l.left, l.top, l.width, l.height, l.visible, l.bold, l.panel);
  // The problem text has a label of its own, with 120 twips left free on either side (width less
  // 240). An empty problem hides it, which also clears the one of an earlier drawing.
  place(QStringLiteral("lblplotproblem"), d.problem, 120, 480, d.widthTwips - 240, 500, !d.problem.isEmpty(),
        false, false)
      ->setWordWrap(true);
  box->show();
  return box;
}

std::optional<FlangeDrawingInput> drawingInputFromFlangeinput1() {
  auto* w = qobject_cast<Flangeinput1*>(kit::Forms::find(QString::fromLatin1(Flangeinput1::kName)));
  if (!w) return std::nullopt;
  auto chosen = [w](const char* name) { return w->chosen(QString::fromLatin1(name)); };
  using Facing = FlangeDrawingInput::Facing;
  using Type = FlangeDrawingInput::Type;
  // RfFlat and, below, WeldNeck stand when none of the tested options is chosen; a later test
  // overwrites an earlier one, so the last chosen would win.
  Facing facing = Facing::RfFlat;
  if (chosen("Optrfsw")) facing = Facing::RfSpiral;
  if (chosen("Optrtj")) facing = Facing::RingJoint;
  if (chosen("Optflatf")) facing = Facing::FlatFace;
  if (chosen("Optfullf")) facing = Facing::FullFace;
  Type type = Type::WeldNeck;
  if (chosen("Optso")) type = Type::SlipOn;
  if (chosen("Optlap")) type = Type::LapJoint;
  if (chosen("Optflatpl")) type = Type::FlatPlate;
  return drawingInputFromCells(
      [w](const char* cell) { return w->designText(QString::fromLatin1(cell)); },
      !chosen("Opteng"), facing, type);
}

ScaleDrawings drawScalePlots(QWidget* asmeout1, const FlangeDrawingInput& in) {
  ScaleDrawings out{in, sectionPlot(in), endView(in)};
  // Has to run before the boxes are made: showScaleDrawing copies the drawing and writes its
  // labels at once, so captions set later would not appear.
  writeEndViewCaptions(out.end, in.si);
  showScaleDrawing(asmeout1, QStringLiteral("outpic1"), 240, 3600, out.section.drawing);
  // The box is kept because the clearance labels are looked up inside it, and they exist only once
  // it has been filled.
  QWidget* end = showScaleDrawing(asmeout1, QStringLiteral("outpic2"), 5040, 3600, out.end.drawing);
  // The clearances in the unit shown over them ("(in.)").
  for (const auto& [value, row] : {std::pair{"boltspace", "Label101"}, {"Boltdima", "Label104"}, {"Boltg1", "Label105"}})
    kit::declareHeard(kit::control<QLabel>(end, value), {.row = row, .unit = "Label103"});
  // Without asmeout2 the captions are skipped, while the drawings are shown and returned all the
  // same.
  if (kit::Form* data = kit::Forms::load(QStringLiteral("asmeout2")))
    flangeui::applySheet(data, sectionPlotCaptions(out.section, in.si).window(QStringLiteral("asmeout2")));
  return out;
}

}  // namespace flange
