#pragma once
// Helpers shared by the tests.
#include <QString>
#include <deque>
#include <vector>

#include "kit/ui/msgbox.h"

class QWidget;

namespace testkit {

// Every plain message box shown since the start of the test. Answers are
// taken from the queue; when it is empty, Ok (or Yes for a yes/no box).
std::vector<kit::MsgRequest>& messages();
void answerNext(kit::MsgAnswer a);
void resetMessages();

// Runs deferred deletions, so unloaded windows are really gone.
void flushDeletes();

// Saves a picture of a widget to <build>/pictures/<name>.png for a person to look at.
QString savePng(QWidget* w, const QString& name);

// Text of a PDF file through pdftotext (-layout when asked).
QString pdfText(const QString& pdfPath, bool layout = true);

// A fresh temporary directory for the running test.
QString tempDir();

}  // namespace testkit
