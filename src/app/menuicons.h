#pragma once
#include <QPixmap>
#include <QString>

namespace app {

// The picture of a main-menu button (by the button's name), drawn in code:
// a small line drawing of what the module designs, on a light tile.
QPixmap menuIcon(const QString& button, const QSize& size);

}  // namespace app
