#include "kit/ui/fold.h"

#include <QVariant>
#include <QWidget>

namespace kit {
namespace {
// Set on a control the fold hid, so that only those come back when it opens.
constexpr const char* kFolded = "kit_folded";
}  // namespace

void foldFrame(QWidget* frame, int height) {
  frame->resize(frame->width(), height);
  for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const bool within = w->y() + w->height() / 2 <= height;
    if (!within && !w->isHidden()) {
      w->hide();
      w->setProperty(kFolded, true);
    } else if (within && w->property(kFolded).toBool()) {
      w->setProperty(kFolded, false);
      w->show();
    }
  }
}

}  // namespace kit
