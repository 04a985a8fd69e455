#pragma once
// The picture buttons of the jacketed pipe and refractory windows (print, save,
// open, help, calculator): a small line drawing made in code, no caption, the
// accessible name and tool tip saying what the button does.
class QPushButton;

namespace jacketed {

enum class Icon { Print, Save, Open, Help, Calculator };

void makeIconButton(QPushButton* button, Icon icon);

}  // namespace jacketed
