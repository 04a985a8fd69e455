#pragma once
// A verdict belongs to the inputs it was computed from. A typed field takes
// the results away on its first key (each window's entry check does that);
// this is the same rule for every choice an input window offers: options,
// check boxes, lists and drop-down lists.
//
//   kit::closeResultsOnChoice(this, [this] { closeResults(); });
//
// runs the window's own results closer (hide or empty its results windows,
// disable its Print) whenever one of those controls under `input` changes
// value: by the user's click, key or accessibility tool, or by code (a data
// file read, a picker, another option's handler). The closer therefore must
// not undo what the choice's own handler has set, and a choice the
// calculation sets while it runs must be set before its results are shown.
#include <QWidget>
#include <functional>

namespace kit {

// Connects every option, check box, list box and combo box under `input` made
// so far (call it after the window's controls are built; calling it again
// connects the ones made since, once each).
void closeResultsOnChoice(QWidget* input, std::function<void()> close);

// The controls closeResultsOnChoice connects under `input`, in the order
// findChildren gives them (for tests that click each one).
QWidgetList resultChoices(const QWidget* input);

}  // namespace kit
