#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace app {

// The picture of a main-menu button (by the button's name), drawn in code:
// a small line drawing of what the module designs, on a light tile.
QPixmap menuIcon(const QString& button, const QSize& size);
// The button's icon: the picture, and a faded grey one while the button is
// disabled, so a button that does nothing does not look as if it would.
QIcon menuButtonIcon(const QString& button, const QSize& size);

}  // namespace app
