// A window is never destroyed under one of its handlers: while a handler
// waits in its question, a press through the accessibility interface reaches
// the window's buttons, and a button that unloads the window only hides it;
// it is destroyed once the waiting handler has resumed and returned.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "kit/ui/forms.h"
#include "kit/ui/handlerwait.h"
#include "kit/ui/msgbox.h"
#include "pressduringwait.h"
#include "testkit.h"

namespace {

// OK asks a question and, answered, writes the answer into its own field and
// unloads the window; Cancel unloads it at once.
class AskingForm : public kit::Form {
 public:
  static constexpr const char* kName = "askingform";
  AskingForm() : kit::Form(QString::fromLatin1(kName)) {
    ok = new QPushButton(QStringLiteral("OK"), this);
    cancel = new QPushButton(QStringLiteral("Cancel"), this);
    field = new QLineEdit(this);
    cancel->move(0, 40);
    field->move(0, 80);
    connect(ok, &QPushButton::clicked, this, [this] {
      ++waiting;
      const kit::MsgAnswer a = kit::msgBox(QStringLiteral("Are you sure ?"), kit::MsgButtons::YesNo,
                                           kit::MsgIcon::Question, kit::kMsgTitle, this);
      --waiting;
      field->setText(field->text() + (a == kit::MsgAnswer::Yes ? QStringLiteral("y") : QStringLiteral("n")));
      answers = field->text();
      kit::Forms::unload(this);
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
      ++cancels;
      kit::Forms::unload(this);
    });
  }
  ~AskingForm() override {
    if (waiting > 0) ++destroyedUnderHandler;
  }
  void formUnload() override { ++unloads; }

  QPushButton* ok;
  QPushButton* cancel;
  QLineEdit* field;
  int unloads = 0;
  inline static int waiting = 0;
  inline static int destroyedUnderHandler = 0;
  inline static int cancels = 0;
  inline static QString answers;
};

struct WaitCase {
  const char* what;
  bool pressOk;  // else Cancel
  testkit::Reply reply;
  const char* answers;  // as the resumed handlers wrote them, innermost first
  int cancels;
};

const WaitCase kCases[] = {
    {"Cancel while the question waits, answered Yes", false, testkit::Reply::Affirm, "y", 1},
    {"Cancel while the question waits, answered No", false, testkit::Reply::Decline, "n", 1},
    // OK again asks again inside the first wait: the inner handler unloads
    // the window while the outer one still waits.
    {"OK again: a question inside the question", true, testkit::Reply::Affirm, "yy", 0},
};

TEST(HandlerWait, WindowUnloadedUnderAWaitingHandlerOutlivesIt) {
  for (const WaitCase& c : kCases) {
    SCOPED_TRACE(c.what);
    AskingForm::destroyedUnderHandler = AskingForm::cancels = 0;
    AskingForm::answers.clear();
    auto* f = kit::form<AskingForm>();
    f->show();
    QPointer<AskingForm> alive(f);
    const testkit::WaitedPress run =
        testkit::pressDuringWait([f] { testkit::click(f->ok); }, c.pressOk ? f->ok : f->cancel, c.reply);
    EXPECT_TRUE(run.pressed);
    EXPECT_EQ(run.waiting.toStdString(), "Are you sure ?");
    EXPECT_EQ(AskingForm::answers.toStdString(), c.answers);
    EXPECT_EQ(AskingForm::cancels, c.cancels);
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->unloads, 1);
    EXPECT_FALSE(alive->isVisible());
    EXPECT_FALSE(kit::Forms::isLoaded(QString::fromLatin1(AskingForm::kName)));
    testkit::flushDeletes();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(AskingForm::destroyedUnderHandler, 0);
    EXPECT_FALSE(kit::HandlerWait::open());
  }
}

// With no wait open an unloaded window goes as before, once its handler has
// returned; a wait held over an unload defers it until the wait ends.
TEST(HandlerWait, DestructionWaitsForTheLastWait) {
  QPointer<AskingForm> f(kit::form<AskingForm>());
  {
    const kit::HandlerWait outer;
    {
      const kit::HandlerWait inner;
      kit::Forms::unload(f.data());
    }
    testkit::flushDeletes();
    EXPECT_TRUE(f) << "destroyed while a wait was still open";
    EXPECT_FALSE(kit::Forms::isLoaded(QString::fromLatin1(AskingForm::kName)));
    EXPECT_NE(kit::form<AskingForm>(), f.data()) << "a load meanwhile makes a fresh window";
  }
  testkit::flushDeletes();
  EXPECT_TRUE(f.isNull());
  QPointer<AskingForm> g(kit::form<AskingForm>());
  kit::Forms::unloadAll();
  testkit::flushDeletes();
  EXPECT_TRUE(g.isNull());
}

}  // namespace
