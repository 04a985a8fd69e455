#pragma once
#include <QPointer>
#include <QString>

#include "kit/ui/forms.h"

class QLabel;
class QLineEdit;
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

  // Shows an information message and returns at once. A control waiting for
  // the message's answer (kit::focusAfterMessage) takes the focus once it is
  // answered; so it does after a question.
  void inform(const QString& text);
  // Shows an information message that takes the keyboard until it is
  // answered, and returns at once: the refusal of a key typed into `field`.
  // While it shows, the window is application-modal and no key reaches any
  // other window of the program (a key already on its way to the field is
  // swallowed, not typed); Enter or Escape, wherever pressed, answers it as
  // OK does. As every modal window it is a wait while it shows (the mouse,
  // the keys and the accessibility interface run nothing behind it), though
  // this call does not wait. Answered, it gives the focus back to the field,
  // whose text is as the refusal left it, with the cursor where it was.
  void informHoldingKeys(const QString& text, QLineEdit* field);
  // Whether a message holding the keyboard is showing.
  bool holdsKeys() const { return holdingKeys_; }
  // Asks a question and waits, the event loop running, for this question's
  // own answer; true for OK. False when the window is unloaded or the program
  // ends meanwhile.
  bool ask(const QString& text);

  // What OK does besides answering: the flange design window's sketch, which
  // the dialog may have covered, is drawn again.
  static void afterOk();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 signals:
  void answered();

 private:
  void Command1_Click();
  void Command2_Click();
  // Ends the hold of the keyboard: the window is no longer modal and the
  // field that was refused has the focus again.
  void releaseKeys();

  QLabel* message_;
  QLabel* icontype_;
  QLabel* todo_;
  QLabel* picture1_;
  QLabel* picture2_;
  QPushButton* command1_;
  QPushButton* command2_;
  // The design's room for the message, and where the buttons and the
  // window's foot stand with it (px); a longer message adds to all three.
  int messageHeight_ = 0;
  int buttonsTop_ = 0;
  int windowHeight_ = 0;
  int askSerial_ = 0;    // the question now showing
  int answerSerial_ = 0; // the question the last answer was given to
  bool holdingKeys_ = false;
  QPointer<QLineEdit> refusedField_;  // where the focus goes back when answered
  int refusedCursor_ = 0;              // and its cursor position
  QPointer<QWidget> focusAfter_;       // the control a refusal shown here points to (kit::focusAfterMessage)
};
