#pragma once
// Every text question a screen reader's bridge asks of a window's labels and
// fields (AT-SPI GetTextBefore/At/AfterOffset: character, word, sentence,
// paragraph, line or the whole text, at every offset from before the start
// to past the end), asked through their accessibility interfaces; and the
// text and edits an assistive tool asks at offsets the text does not have.
#include <QStringList>
#include <functional>
#include <vector>

class QAccessibleInterface;
class QWidget;

namespace testkit {

// A Text or EditableText call at offsets outside a text of `n` characters
// (before its start, past its end, 2147483647, a range ending before it
// starts), or an insert longer than a line field takes: refused at once, it
// changes neither the text nor the caret nor the selection, and what it
// answers is empty.
struct OutOfRangeCall {
  const char* what;
  // Answers what the call gave back ("" where it gives nothing).
  std::function<QString(QAccessibleInterface*, int n)> call;
};
const std::vector<OutOfRangeCall>& outOfRangeCalls();
// What `call` did to the control `a` presents that it should not have: the
// text, caret or selection it changed, or what it answered; empty where it
// refused at once.
QString outOfRangeCallDid(QAccessibleInterface* a, const OutOfRangeCall& call);

// The controls of a window (and the window) whose answers are not a piece of
// their text where they say it is, or not around the offset as asked, or
// that took a call of outOfRangeCalls, each as "<window>/<control> ...". A question that never returns stops the test
// program after a minute, naming the control, the text and the question.
QStringList unansweredTextQuestions(QWidget* window);

}  // namespace testkit
