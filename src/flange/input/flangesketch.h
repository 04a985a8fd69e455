#pragma once
// The geometry diagram of the flange design window: a half section of the
// flange with facing, gasket and dimension marks at fixed twip coordinates.
// Lines drawn by the procedures are kept until refresh() (as a picture box
// loses its drawn lines); placed shapes, placed lines and labels stay.
#include <QColor>
#include <QHash>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "kit/ui/builder.h"

class QLabel;
class QPainter;
namespace kit {
class Canvas;
}
class Flangeinput1;

namespace flange {

class FlangeSketch : public QWidget {
  Q_OBJECT
 public:
  // Area background: the system colour of the active window border.
  static QColor background();
  static QColor black() { return QColor(0, 0, 0); }
  static QColor blue() { return QColor(0, 0, 255); }

  enum class Fill { Solid, None, Rising, Falling, Cross };
  struct Shape {
    QRectF rect;  // twips
    bool oval = false;
    Fill fill = Fill::None;
    QColor fillColour;
    bool visible = false;
  };
  struct PlacedLine {
    QLineF line;  // twips
    Qt::PenStyle style = Qt::SolidLine;
    bool visible = true;
  };
  struct Drawn {
    QLineF line;
    QColor colour;
  };

  explicit FlangeSketch(Flangeinput1* win, QWidget* parent);

  QColor sketchcolour;
  int markx = 0, marky = 0;

  // Wipes every drawn line.
  void refresh();
  QLabel* label(const QString& name) const;
  Shape& shape(int n) { return shapes_[n]; }
  Shape shape(int n) const { return shapes_.value(n); }
  PlacedLine& placedLine(int n) { return placed_[n]; }
  const QVector<Drawn>& drawn() const { return drawn_; }
  // Procedures run since the last refresh, each with the colour it drew in
  // ("plotdimfd" blue, or in the background when it was erased).
  struct Call {
    QString name;
    QColor colour;
  };
  const QVector<Call>& calls() const { return calls_; }
  // True when the procedure's latest drawing since the refresh is visible
  // (drawn in a colour other than the background).
  bool shows(const QString& procedure) const;

  // Pieces.
  void plotweldneck();
  void plotflangebody();
  void plotslipon();
  void plotpipend();
  void plotflatplt();
  void sliponsolid();
  void plotfullface();
  void plotraisedface();
  void plotrtjfacing();
  void drawflatgas();
  void drawswgas();
  void drawrtjgas();
  void drawfullgas();
  // Marks.
  void arrowl();
  void arrowr();
  void arrowd();
  void arrowu();
  void plotflgbodydims();
  void plotdimpdo();
  void plotdimbandg0();
  void plotdimg1wn();
  void plotdimhwn();
  void plotdimsso();
  void plotflatdimb();
  void plotlapid();
  void plotdimfd();
  void plotdimg();
  void plotrfdims();
  void plotrfgasdims();
  void plotrtjgasdims();
  void plotffgasdims();
  void addrflabels();
  void addrtjlabels();
  // The outline (black) and marks (blue) of a flange type by its option name.
  void typePieces(const QString& type);
  // Hides every gasket piece and erases the gasket marks.
  void cleargasPieces();
  void hideGasketLabels();

  void setLabelFramed(const QString& name, bool framed);
  static bool framed(const QLabel* l);
  void showLabel(const QString& name, bool on = true);

  // Draws the diagram on a twips canvas (the picture box, or a printed page
  // at true size); labels are the caller's.
  void paintDiagram(kit::Canvas& c) const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void poly(std::initializer_list<QPointF> pts);
  void mark(void (FlangeSketch::*end)(), int x, int y);
  void call(const char* name);
  void placeShape(int n, double left, double top, double height, Fill fill);

  Flangeinput1* win_;
  kit::NamedControls labels_;
  QHash<int, Shape> shapes_;
  QHash<int, PlacedLine> placed_;
  QVector<Drawn> drawn_;
  QVector<Call> calls_;
};

}  // namespace flange
