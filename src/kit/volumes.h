#pragma once
#include <QString>

namespace kit {

// A "drive" on this platform is the mounted volume a path lies on. The root of
// that volume ("/", "/home", "/media/usb"); for a path that does not exist yet
// the volume of its nearest existing parent. Empty when none can be found.
QString volumeRoot(const QString& path);

}  // namespace kit
