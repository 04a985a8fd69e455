#pragma once
// Applies a caption writer's sheet to a window: for each label of the sheet's
// entry for `windowName`, the text (labels, fields, buttons, frames), the
// colour, the top position in twips and the visibility. A label the window
// does not have is a programming error and fails loudly (kit::control).
#include <QString>

#include "kit/captionsheet.h"

class QWidget;

namespace kit {

void applyCaptions(QWidget* window, const CaptionSheet& sheet, const QString& windowName);
// The sheet's entry named after the window's objectName.
void applyCaptions(QWidget* window, const CaptionSheet& sheet);

}  // namespace kit
