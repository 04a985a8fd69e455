#pragma once
#include <QString>
#include <QStringList>

namespace kit {

// A "drive" on this platform is the mounted volume a path lies on. The root of
// that volume ("/", "/home", "/media/usb"); for a path that does not exist yet
// the volume of its nearest existing parent. Empty when none can be found.
QString volumeRoot(const QString& path);

// The roots of the mounted volumes a user keeps files on (ready and valid;
// the kernel's pseudo file systems and memory-backed ones left out), "/" first.
QStringList mountedVolumeRoots();

}  // namespace kit
