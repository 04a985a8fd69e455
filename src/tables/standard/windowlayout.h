#pragma once
// Building the windows of this area from their twips layouts.
#include <QGroupBox>
#include <QString>

#include "kit/twips.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/controls.h"

namespace stdtables {

inline int px(double t) { return kit::twipsToPixelsX(t); }
inline int py(double t) { return kit::twipsToPixelsY(t); }

using kit::named;

inline kit::OptionButton* option(QWidget* parent, const char* name, const char* caption, double l, double t,
                                 double w) {
  auto* o = named(new kit::OptionButton(QString::fromLatin1(caption), parent), name);
  kit::placeTwips(o, l, t, w, 255);
  return o;
}

inline QGroupBox* frame(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                        double h) {
  auto* g = named(new QGroupBox(QString::fromLatin1(caption), parent), name);
  kit::placeTwips(g, l, t, w, h);
  return g;
}

}  // namespace stdtables
