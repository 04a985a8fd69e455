#pragma once
#include <QString>

#include "kit/ui/forms.h"

class QLabel;
class QPushButton;

// The program's own message window: an information message (OK) or a
// question (OK and Cancel). Callers fill `message` and `icontype`, call
// action() and show it; a question's answer comes back in `todo`.
class messagebox : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "messagebox";
  messagebox();

  void formLoad() override;
  void formActivate() override;
  bool queryUnload(CloseReason reason) override;
  void formUnload() override;

  // Shows the pictures and buttons for the kind in icontype ("excl" or "ques");
  // any other kind leaves those of the previous message.
  Q_INVOKABLE void action();

  QString message() const;
  QString icontype() const;
  QString todo() const;
  void setMessage(const QString& s);
  void setIcontype(const QString& s);
  void setTodo(const QString& s);

  // Places the window centred on the screen, 250 twips above the centre
  // (3500 twips right of it while the EN 1591 module runs).
  void place();

  // Shows an information message and returns at once.
  void inform(const QString& text);
  // Asks a question and waits, the event loop running, for this question's
  // own answer; true for OK. False when the window is unloaded or the program
  // ends meanwhile.
  bool ask(const QString& text);

  // What OK does besides answering: the flange design window's sketch, which
  // the dialog may have covered, is drawn again.
  static void afterOk();

 signals:
  void answered();

 private:
  void Command1_Click();
  void Command2_Click();

  QLabel* message_;
  QLabel* icontype_;
  QLabel* todo_;
  QLabel* picture1_;
  QLabel* picture2_;
  QPushButton* command1_;
  QPushButton* command2_;
  int askSerial_ = 0;    // the question now showing
  int answerSerial_ = 0; // the question the last answer was given to
};
