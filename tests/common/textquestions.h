#pragma once
// Every text question a screen reader's bridge asks of a window's labels and
// fields (AT-SPI GetTextBefore/At/AfterOffset: character, word, sentence,
// paragraph, line or the whole text, at every offset from before the start
// to past the end), asked through their accessibility interfaces.
#include <QStringList>

class QWidget;

namespace testkit {

// The controls of a window (and the window) whose answers are not a piece of
// their text where they say it is, or not around the offset as asked, each
// as "<window>/<control> ...". A question that never returns stops the test
// program after a minute, naming the control, the text and the question.
QStringList unansweredTextQuestions(QWidget* window);

}  // namespace testkit
