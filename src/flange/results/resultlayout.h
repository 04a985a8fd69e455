#pragma once
// Building blocks of the flange results windows: controls placed in twips
// and the application of a calculation's caption sheet to a window.
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "flange/calc/flangecaptionscalc.h"
#include "kit/ui/builder.h"

class QLabel;
class QWidget;
namespace kit {
class Form;
class Run;
}  // namespace kit

namespace flangeui {

// The flange windows' face: an 8 pt sans face metric-compatible with the
// reports' Arial, so the designed twip positions hold their captions.
void useWindowFont(QWidget* w);

constexpr int kHeadingBlue = 0xFF0000;

// Looks of the results windows' rows: a frame's title is bold, its controls
// keep the plain face; captions take the width of their text unless the
// design gives one; headings are blue.
inline constexpr kit::Look kText{.bold = kit::Face::Plain, .toText = true};
inline constexpr kit::Look kPlain{.bold = kit::Face::Plain};
inline constexpr kit::Look kHeading{.bold = kit::Face::Plain, .fore = kHeadingBlue, .toText = true};
inline constexpr kit::Look kHeadingSized{.bold = kit::Face::Plain, .fore = kHeadingBlue};
inline constexpr kit::Look kHeadingWrapped{.bold = kit::Face::Plain, .wrap = true, .fore = kHeadingBlue};
inline constexpr kit::Look kWrapped{.bold = kit::Face::Plain, .wrap = true};
inline constexpr kit::Look kFrame{.bold = kit::Face::Bold, .opaque = true};
// A value label in its designed width (975 twips unless given), 255 high.
constexpr double kValueHeight = 255;

void setForeColor(QLabel* l, int bgr);
int foreColor(const QLabel* l);  // -1 when the design colour

// Writes captions, colours, visibilities and positions onto the window's
// controls by name. A name the window has no control for fails loudly; the
// names are returned too.
QStringList applySheet(kit::Form* form, const kit::CaptionSheet::Labels& captions);

// Moves a shown companion window of the results beside `anchor` (right of
// it, else left, below, above), inside the screen's available area and
// clear of every rectangle of `keepClear` (screen pixels) and, where it
// can, of `ratherClear`. Where the screen has no room beside it, the window
// goes where it covers least of `anchor` and of `ratherClear` while still
// keeping clear.
void placeBeside(QWidget* w, const QWidget* anchor, const QList<QRect>& keepClear,
                 const QList<QRect>& ratherClear = {});

// A widget's rectangle on the screen.
QRect screenRect(const QWidget* w);

// Caption of a label of a window of the results `run` (the results window
// itself, "asmeout1", or one opened from it); "" once the run is gone.
QString caption(const kit::Run& run, const QString& window, const char* label);

}  // namespace flangeui
