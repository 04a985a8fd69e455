#pragma once
// What the two windows of this module share: the picture buttons of their
// button rows and the numeric entry check wired to each input field.
#include <QStyle>
#include <functional>
#include <initializer_list>

class QLineEdit;
class QWidget;
class QPushButton;

namespace shoeheat_wind {

// A picture button without a caption: the icon, and the name a person (and a
// screen reader) knows it by as accessible name and tool tip.
void pictureButton(QPushButton* b, QStyle::StandardPixmap icon, const char* name);

// Each field's change runs `kill` (results cleared), then the numeric entry
// check, which empties a text that is not a number. The field typed last is
// the one a conflict of fields names (kit::watchTyping).
void checkOnChange(QWidget* owner, std::initializer_list<QLineEdit*> fields, const std::function<void()>& kill);

}  // namespace shoeheat_wind
