#pragma once
#include <QString>
#include <QWidget>

#include "kit/twips.h"

namespace kit {

// Places a control at a position and size given in twips, as the windows'
// designs give them.
inline void placeTwips(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height));
}

inline void moveTwips(QWidget* w, double left, double top) { w->move(twipsToPixelsX(left), twipsToPixelsY(top)); }

// Gives a control its design name (the objectName other windows find it by).
template <class W>
W* named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}
template <class W>
W* named(W* w, const char* name) {
  return named(w, QString::fromLatin1(name));
}

// Names a control and places it by its design position in twips.
template <class W>
W* placed(W* w, const char* name, double left, double top, double width, double height) {
  placeTwips(named(w, name), left, top, width, height);
  return w;
}

}  // namespace kit
