#pragma once
// The picture buttons of the module windows (print, save, open, help,
// calculator): a small line drawing made in code, no caption, the accessible
// name and tool tip saying what the button does.
class QPushButton;

namespace kit {

enum class Icon { Print, Save, Open, Help, Calculator };

// `name` is the accessible name and tool tip; without it the button says
// "Print", "Save to a data file", "Open a data file", "Help" or "Calculator".
void makeIconButton(QPushButton* button, Icon icon, const char* name = nullptr);

}  // namespace kit
