// The program's message dialog: its two kinds, its placement, OK's redraw of
// the flange sketch, and the waiting question on a nested event loop.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/messagebox.h"
#include "app/messagebox_form.h"
#include "app/standin.h"
#include "kit/twips.h"
#include "kit/ui/messagewindow.h"
#include "kit/ui/msgbox.h"
#include "pressduringwait.h"
#include "shellfixture.h"

namespace {

// Stands in for the flange design window: counts its sketch redraws.
class FlangeProbe : public kit::Form {
  Q_OBJECT
 public:
  FlangeProbe() : kit::Form(QStringLiteral("Flangeinput1")) {}
  Q_INVOKABLE void retrieve() { ++redraws; }
  int redraws = 0;
};

class MessageBoxTest : public ShellTest {
 protected:
  messagebox* dialog() { return kit::form<messagebox>(); }
  QPushButton* ok() { return part<QPushButton>(dialog(), "Command1"); }
  QPushButton* cancel() { return part<QPushButton>(dialog(), "Command2"); }
  bool showsPicture(const char* name) { return shows(part(dialog(), name)); }
  // A menu loaded with its default set-up and the given module running.
  void running(const QString& title) {
    app::mainMenu()->setCurrentprog(title);
    testkit::resetMessages();
  }
  FlangeProbe* flange() {
    kit::Forms::registerFactory(QStringLiteral("Flangeinput1"), [] { return new FlangeProbe; });
    return static_cast<FlangeProbe*>(kit::Forms::load(QStringLiteral("Flangeinput1")));
  }
  // Runs the dialog's own waiting loop, with no scripted answers.
  struct RealDialog {
    RealDialog() { kit::setMsgBoxHandler(nullptr); }
    ~RealDialog() { testkit::resetMessages(); }
  };
};

TEST_F(MessageBoxTest, KindsShowTheirPictureAndButtons) {
  messagebox* d = dialog();
  EXPECT_EQ(d->windowTitle(), "Karvell Help");
  d->setIcontype(QStringLiteral("ques"));
  d->action();
  EXPECT_TRUE(showsPicture("Picture2"));
  EXPECT_FALSE(showsPicture("Picture1"));
  EXPECT_TRUE(shows(cancel()));
  EXPECT_EQ(part(d, "Picture2")->pos(), QPoint(kit::twipsToPixelsX(1680), kit::twipsToPixelsY(240)));
  // An "excl" message after a "ques" one hides Cancel again.
  d->setIcontype(QStringLiteral("excl"));
  d->action();
  EXPECT_TRUE(showsPicture("Picture1"));
  EXPECT_FALSE(showsPicture("Picture2"));
  EXPECT_FALSE(shows(cancel()));
  // Any other kind keeps the previous message's pictures and buttons.
  d->setIcontype(QStringLiteral("other"));
  d->action();
  EXPECT_TRUE(showsPicture("Picture1"));
  EXPECT_FALSE(shows(cancel()));
  EXPECT_TRUE(shows(ok()));
}

TEST_F(MessageBoxTest, CentredAboveTheMiddleOfTheScreenOrClearOfTheEn1591Window) {
  const double left = (kit::screenWidthTwips() - 3780) / 2;
  const double top = (kit::screenHeightTwips() - 2820) / 2 - 250;
  messagebox* d = dialog();
  EXPECT_NEAR(d->widthTwips(), 3780, kit::twipsPerPixelX());
  EXPECT_NEAR(d->leftTwips(), left, kit::twipsPerPixelX());
  EXPECT_NEAR(d->topTwips(), top, kit::twipsPerPixelY());
  running(QStringLiteral("Flange design to EN-1591"));
  d->formActivate();
  EXPECT_NEAR(d->leftTwips(), left + 3500, kit::twipsPerPixelX());
  EXPECT_NEAR(d->topTwips(), top, kit::twipsPerPixelY());
}

TEST_F(MessageBoxTest, OkRedrawsTheFlangeSketchCancelDoesNot) {
  running(QStringLiteral("Flange design and analysis"));
  FlangeProbe* f = flange();
  messagebox* d = dialog();
  d->setIcontype(QStringLiteral("ques"));
  d->action();
  d->show();
  cancel()->click();
  EXPECT_EQ(d->todo(), "cancel");
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(f->redraws, 0);
  d->show();
  ok()->click();
  EXPECT_EQ(d->todo(), "ok");
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(f->redraws, 1);
  // The scripted question answers the same way.
  testkit::answerNext(kit::MsgAnswer::Cancel);
  EXPECT_FALSE(app::askQuestion(QStringLiteral("q")));
  EXPECT_EQ(f->redraws, 1);
  EXPECT_TRUE(app::askQuestion(QStringLiteral("q")));
  EXPECT_EQ(f->redraws, 2);
}

TEST_F(MessageBoxTest, OkRedrawsNothingForOtherModules) {
  running(QStringLiteral("Pipe properties"));
  FlangeProbe* f = flange();
  EXPECT_TRUE(app::askQuestion(QStringLiteral("q")));
  EXPECT_EQ(f->redraws, 0);
}

TEST_F(MessageBoxTest, ScriptedMessagesAreRecorded) {
  app::showMessage(QStringLiteral("Invalid Data Entry"));
  testkit::answerNext(kit::MsgAnswer::Cancel);
  EXPECT_FALSE(app::askQuestion(QString::fromLatin1(app::kQuitQuestion)));
  ASSERT_EQ(testkit::messages().size(), 2u);
  EXPECT_EQ(testkit::messages()[0].text, "Invalid Data Entry");
  EXPECT_EQ(testkit::messages()[0].buttons, kit::MsgButtons::Ok);
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  EXPECT_EQ(testkit::messages()[1].buttons, kit::MsgButtons::OkCancel);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("messagebox")));
}

TEST_F(MessageBoxTest, InformationShowsAndReturnsAtOnce) {
  RealDialog real;
  app::showMessage(QStringLiteral("Invalid Data Entry"));
  messagebox* d = dialog();
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->message(), "Invalid Data Entry");
  // Heard as an alert: a screen reader says the message as the window opens,
  // not "Karvell Help" alone.
  EXPECT_EQ(kit::heardOnOpening(d), "Karvell Help Invalid Data Entry");
  EXPECT_EQ(d->icontype(), "excl");
  EXPECT_FALSE(shows(cancel()));
  ok()->click();
  EXPECT_FALSE(d->isVisible());
}

// A refusal's message holds the keyboard while it shows: keys for any other
// window are swallowed and the window is modal; unloaded with the program's
// windows, it lets the keys through again and is modal no more.
TEST_F(MessageBoxTest, EntryRefusalHoldsTheKeysUntilItGoes) {
  RealDialog real;
  QLineEdit field;
  field.show();
  app::showEntryRefusal(QStringLiteral("Invalid Data Entry"), &field);
  messagebox* d = dialog();
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(d->holdsKeys());
  EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(d->message(), "Invalid Data Entry");
  QTest::keyClicks(&field, QStringLiteral("12"));
  EXPECT_EQ(field.text(), "");
  kit::Forms::unload(d);
  testkit::flushDeletes();
  QTest::keyClicks(&field, QStringLiteral("12"));
  EXPECT_EQ(field.text(), "12");
  // A plain message afterwards takes no keys.
  app::showMessage(QStringLiteral("Note"));
  EXPECT_FALSE(dialog()->holdsKeys());
  EXPECT_EQ(dialog()->windowModality(), Qt::NonModal);
  QTest::keyClicks(&field, QStringLiteral("3"));
  EXPECT_EQ(field.text(), "123");
}

struct WaitCase {
  const char* button;
  bool answer;
  const char* todo;
};

class WaitingQuestionTest : public MessageBoxTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitingQuestionTest, WaitsOnTheEventLoopForTheClick) {
  RealDialog real;
  const WaitCase c = GetParam();
  QTimer::singleShot(0, [this, c] {
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->message(), "Save first?");
    EXPECT_EQ(dialog()->todo(), "");
    part<QPushButton>(dialog(), c.button)->click();
  });
  EXPECT_EQ(app::askQuestion(QStringLiteral("Save first?")), c.answer);
  EXPECT_EQ(dialog()->todo(), c.todo);
  EXPECT_FALSE(dialog()->isVisible());
}

TEST_F(MessageBoxTest, QuestionHeardAsItOpens) {
  RealDialog real;
  QString heard;
  QTimer::singleShot(0, [&, this] {
    heard = kit::heardOnOpening(dialog());
    ok()->click();
  });
  EXPECT_TRUE(app::askQuestion(QString::fromLatin1(app::kQuitQuestion)));
  EXPECT_EQ(heard, QStringLiteral("Karvell Help ") + QString::fromLatin1(app::kQuitQuestion).simplified());
}

INSTANTIATE_TEST_SUITE_P(Buttons, WaitingQuestionTest,
                         ::testing::Values(WaitCase{"Command1", true, "ok"}, WaitCase{"Command2", false, "cancel"}));

// The keys: Enter presses OK (where the focus starts) or the button tabbed to;
// Escape presses Cancel, or OK where the message has no Cancel.
struct KeyCase {
  Qt::Key key;
  int tabs;  // Tab presses before the key
  bool answer;
};
class QuestionKeysTest : public MessageBoxTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(QuestionKeysTest, EnterAndEscapeAnswer) {
  RealDialog real;
  const KeyCase c = GetParam();
  QTimer::singleShot(0, [this, c] {
    for (int i = 0; i < c.tabs; ++i) testkit::pressKey(dialog(), Qt::Key_Tab);
    testkit::pressKey(dialog(), c.key);
  });
  EXPECT_EQ(app::askQuestion(QStringLiteral("Save first?")), c.answer);
  EXPECT_FALSE(dialog()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, QuestionKeysTest,
                         ::testing::Values(KeyCase{Qt::Key_Return, 0, true}, KeyCase{Qt::Key_Enter, 0, true},
                                           KeyCase{Qt::Key_Escape, 0, false}, KeyCase{Qt::Key_Return, 1, false}));

TEST_F(MessageBoxTest, EnterOrEscapeClosesAnInformation) {
  RealDialog real;
  for (Qt::Key k : {Qt::Key_Return, Qt::Key_Escape}) {
    app::showMessage(QStringLiteral("Invalid Data Entry"));
    ASSERT_TRUE(dialog()->isVisible());
    testkit::pressKey(dialog(), k);
    EXPECT_FALSE(dialog()->isVisible());
  }
}

TEST_F(MessageBoxTest, ClosingTheWindowAnswersCancel) {
  RealDialog real;
  QTimer::singleShot(0, [this] { dialog()->close(); });
  EXPECT_FALSE(app::askQuestion(QStringLiteral("q")));
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("messagebox")));
}

TEST_F(MessageBoxTest, UnloadingTheWindowEndsTheWait) {
  RealDialog real;
  QTimer::singleShot(0, [] { kit::Forms::unload(QStringLiteral("messagebox")); });
  EXPECT_FALSE(app::askQuestion(QStringLiteral("q")));
}

// A second question asked by a handler that runs inside the first one's wait
// gets its own answer; the first question is then shown again and waits on.
TEST_F(MessageBoxTest, QuestionInsideAWaitDoesNotTakeTheOuterAnswer) {
  RealDialog real;
  bool inner = false;
  QString outerShownAgain;
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [this] { ok()->click(); });
    inner = app::askQuestion(QStringLiteral("inner"));
    QTimer::singleShot(0, [&, this] {
      outerShownAgain = dialog()->isVisible() ? dialog()->message() : QString();
      cancel()->click();
    });
  });
  EXPECT_FALSE(app::askQuestion(QStringLiteral("outer")));
  EXPECT_TRUE(inner);
  EXPECT_EQ(outerShownAgain, "outer");
}

// A message longer than the window's design room makes it taller, the
// buttons below the last line; the next short one keeps the design size.
TEST_F(MessageBoxTest, ALongMessageMakesTheWindowTallerItsButtonsBelowItPictures) {
  messagebox* d = dialog();
  d->setIcontype(QStringLiteral("ques"));
  d->action();
  d->setMessage(QStringLiteral("q"));
  const QSize design = d->size();
  const int buttonsAt = ok()->y();
  const QString longer = QString::fromLatin1(app::kQuitQuestion) +
                         QStringLiteral("\n\nTaken back from Relief valve set pressure (gauge) Pset, typed as the "
                                        "window closed: \"7\", Backspace, \"81\".");
  d->setMessage(longer);
  auto* text = part<QLabel>(d, "message");
  EXPECT_GT(d->height(), design.height());
  EXPECT_EQ(d->width(), design.width());
  EXPECT_GE(text->height(), text->heightForWidth(text->width()));
  EXPECT_GE(ok()->y(), text->geometry().bottom());
  EXPECT_EQ(cancel()->y(), ok()->y());
  d->show();
  testkit::savePng(d, QStringLiteral("message_taller_for_a_long_text"));
  d->setMessage(QStringLiteral("q"));
  EXPECT_EQ(d->size(), design);
  EXPECT_EQ(ok()->y(), buttonsAt);
  d->hide();
}

// A module closed through the window system (its close box) with a digit
// typed while the pointer held the close box down: the digit never reaches
// Molecular Weight M, and the quit question says what the close took and
// from which field, by its prompt, under its own words; cancelled, M holds
// what was typed before. A digit typed with no button held stays and the
// question is the quit question alone.
TEST_F(MessageBoxTest, TheQuitQuestionSaysWhatTheCloseTookBackPictures) {
  RealDialog real;
  const struct {
    const char* name;
    quint32 state;  // the X server's state with the last digit: Button1Mask, or none
    const char* note;
    const char* m;
  } cases[] = {
      {"typed_on_the_close_box", 1u << 8,
       "Taken back from Molecular Weight M, typed as the window closed: \"7\".", "350"},
      {"typed_before_the_close", 0, "", "3507"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Form* psv = app::loadMenuWindow(QStringLiteral("PSV"), QStringLiteral("PSV"));
    ASSERT_NE(psv, nullptr);
    psv->show();
    testkit::activate(psv);
    ASSERT_TRUE(QTest::qWaitForWindowActive(psv));
    auto* m = part<QLineEdit>(psv, "Text6");
    m->setFocus();
    m->selectAll();
    const ulong end = testkit::typeStampedAsWindowSystem(psv, QStringLiteral("350"), 20'000'000, 20);
    testkit::keyWithStateAsWindowSystem(psv, QEvent::KeyPress, Qt::Key_7, end, c.state);
    testkit::keyWithStateAsWindowSystem(psv, QEvent::KeyRelease, Qt::Key_7, end + 10, c.state);
    QCoreApplication::processEvents();
    QString asked;
    QTimer::singleShot(0, [&, this] {
      asked = dialog()->message();
      if (*c.note) testkit::savePng(dialog(), QStringLiteral("quit_question_names_a_key_taken_back"));
      cancel()->click();
    });
    testkit::closeAsWindowSystem(psv);
    const QString question = QString::fromLatin1(app::kQuitQuestion);
    EXPECT_EQ(asked, *c.note ? question + QStringLiteral("\n\n") + QString::fromLatin1(c.note) : question);
    EXPECT_TRUE(psv->isVisible());
    EXPECT_EQ(m->text(), QString::fromLatin1(c.m));
    kit::Forms::unload(psv);
    testkit::flushDeletes();
  }
}

}  // namespace

#include "messagebox_test.moc"
