#pragma once
// Building blocks of the flange results windows: controls placed in twips
// and the application of a calculation's caption sheet to a window.
#include <QColor>
#include <QString>
#include <QStringList>

#include "flange/calc/flangecaptionscalc.h"

class QLabel;
class QGroupBox;
class QPushButton;
class QWidget;
namespace kit { class Form; }

namespace flangeui {

// The flange windows' face: an 8 pt sans face metric-compatible with the
// reports' Arial, so the designed twip positions hold their captions.
void useWindowFont(QWidget* w);

// Window-system colour value (red in the low byte) as a QColor.
QColor colorOf(int bgr);
constexpr int kHeadingBlue = 0xFF0000;

// A label at left/top (twips) with its caption; width 0 sizes it to the text.
QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top, int width = 0,
              int height = 255);
// A value label: starts blank (a result never written shows nothing, never its name).
QLabel* value(QWidget* parent, const char* name, int left, int top, int width = 975);
QLabel* heading(QWidget* parent, const char* name, const QString& caption, int left, int top, int width = 0,
                int height = 255);
QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height);
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height);
void setForeColor(QLabel* l, int bgr);
int foreColor(const QLabel* l);  // -1 when the design colour

// Writes captions, colours, visibilities and positions onto the window's
// controls by name. Returns the names the window has no control for.
QStringList applySheet(kit::Form* form, const kit::CaptionSheet::Labels& captions);

// Centres a window on the main menu's recorded centre (when there is one).
void centreOnMenu(kit::Form* form);

// Caption of a label of a loaded window ("" when the window or label is missing).
QString caption(const QString& window, const QString& label);

}  // namespace flangeui
