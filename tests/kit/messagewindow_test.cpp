// Windows that open on their own to tell something: heard as alerts, their
// text said as they open, by the screen reader's own rules (labels standing
// on their own, three words or more, nothing related to another control);
// and a message box kept above windows shown while it waits.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "kit/ui/accessible.h"
#include "kit/ui/messagewindow.h"
#include "kit/ui/msgbox.h"
#include "testkit.h"

namespace {

// A window with one line of text placed as the case says.
struct OpeningCase {
  const char* what;
  bool alert;            // given the alert role
  const char* text;      // the label's text
  enum Place { Alone, InTitledFrame, InUntitledFrame, Prompt } place;
  bool heard;            // said as the window opens
};

const OpeningCase kReadCases[] = {
    {"an alert's sentence", true, "The key was refused here", OpeningCase::Alone, true},
    {"a plain window says its title only", false, "The key was refused here", OpeningCase::Alone, false},
    {"two words pass as a caption", true, "Invalid entry", OpeningCase::Alone, false},
    {"three words are a message", true, "Invalid Data Entry", OpeningCase::Alone, true},
    // The program's labels are labelled by nothing, not even the frame they
    // stand in (their names say what they are): a message's line in a titled
    // frame is said as the window opens.
    {"inside a titled frame", true, "The rigidity index exceeds one", OpeningCase::InTitledFrame, true},
    {"inside an untitled frame", true, "The rigidity index exceeds one", OpeningCase::InUntitledFrame, true},
    {"a field's prompt is related to its field", true, "Internal design pressure", OpeningCase::Prompt, false},
};

class HeardOnOpening : public testing::TestWithParam<OpeningCase> {};

TEST_P(HeardOnOpening, ByTheScreenReadersRules) {
  const OpeningCase& c = GetParam();
  // As every window of the program has it, whichever test ran first.
  kit::describeValuesToScreenReaders();
  QWidget window;
  window.setWindowTitle(QStringLiteral("Karvell Help"));
  if (c.alert) kit::tellsOnOpening(&window);
  window.resize(400, 200);
  QWidget* parent = &window;
  if (c.place == OpeningCase::InTitledFrame || c.place == OpeningCase::InUntitledFrame) {
    auto* frame = new QGroupBox(c.place == OpeningCase::InTitledFrame ? QStringLiteral("WARNING:") : QString(), &window);
    frame->setGeometry(10, 10, 380, 120);
    parent = frame;
  }
  auto* l = new QLabel(QString::fromLatin1(c.text), parent);
  l->setGeometry(20, 30, 300, 20);
  if (c.place == OpeningCase::Prompt) {
    auto* field = new QLineEdit(&window);
    field->setGeometry(20, 60, 100, 20);
    l->setBuddy(field);
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), &window);
  ok->setGeometry(300, 160, 80, 30);
  window.show();
  QApplication::processEvents();
  const QString heard = kit::heardOnOpening(&window);
  EXPECT_TRUE(heard.startsWith(QStringLiteral("Karvell Help"))) << heard.toStdString();
  EXPECT_EQ(heard.contains(QString::fromLatin1(c.text)), c.heard) << heard.toStdString();
  EXPECT_FALSE(heard.contains(QStringLiteral("OK")));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role() == QAccessible::AlertMessage, c.alert);
}

INSTANTIATE_TEST_SUITE_P(Rules, HeardOnOpening, testing::ValuesIn(kReadCases));

TEST(MessageWindow, LinesSaidTopToBottomThenLeftToRightEachOnce) {
  QWidget window;
  window.setWindowTitle(QStringLiteral("Notes"));
  kit::tellsOnOpening(&window);
  window.resize(400, 200);
  const struct {
    const char* text;
    int x, y;
  } lines[] = {{"third line right here", 200, 80}, {"first line up here", 10, 10}, {"second line on left", 10, 80}};
  for (const auto& line : lines) (new QLabel(QString::fromLatin1(line.text), &window))->setGeometry(line.x, line.y, 180, 20);
  window.show();
  EXPECT_EQ(kit::heardOnOpening(&window),
            "Notes first line up here second line on left third line right here");
}

// A line hidden, or a label saying what the title says, is not said.
TEST(MessageWindow, HiddenLinesAndTheTitleItselfAreNotSaidAgain) {
  QWidget window;
  window.setWindowTitle(QStringLiteral("Non-Mandatory Warnings"));
  kit::tellsOnOpening(&window);
  window.resize(400, 200);
  auto* hidden = new QLabel(QStringLiteral("check passed or not applied"), &window);
  hidden->setGeometry(10, 10, 300, 20);
  hidden->hide();
  (new QLabel(QStringLiteral("Non-Mandatory Warnings"), &window))->setGeometry(10, 40, 300, 20);
  window.show();
  EXPECT_EQ(kit::heardOnOpening(&window), "Non-Mandatory Warnings");
}

TEST(MessageWindow, MessageBoxesAreAlertsSayingTheirTextShortOrWrapped) {
  const QString path = QStringLiteral("/home/engineer/") + QString(300, QLatin1Char('n')) + QStringLiteral(".flg");
  for (const QString& text :
       {QStringLiteral("The file could not be written. Nothing was changed."),
        QStringLiteral("The file \"%1\" cannot be loaded: it is damaged. Nothing was changed.").arg(path)}) {
    SCOPED_TRACE(text.left(40).toStdString());
    const auto box = kit::makeMsgBox({text, kit::kMsgTitle, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation});
    box->show();
    QApplication::processEvents();
    EXPECT_TRUE(kit::isMessageWindow(box.get()));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box.get())->role(), QAccessible::AlertMessage);
    const QString heard = kit::heardOnOpening(box.get());
    EXPECT_TRUE(heard.contains(kit::kMsgTitle)) << heard.toStdString();
    EXPECT_EQ(heard.count(text), 1) << heard.toStdString();
  }
}

// Windows shown or raised while a box waits (a run let through by the box's
// wait puts up its results) are followed by the box raised again and made
// active: without a window manager the last raised window is on top.
TEST(MessageWindow, BoxRaisedAgainAfterEveryWindowShownOrRaisedWhileItWaits) {
  testkit::resetMessages();
  kit::setMsgBoxHandler(nullptr);
  QWidget before;  // on view before the box opens, raised again meanwhile
  before.setWindowTitle(QStringLiteral("Results shown before"));
  before.setGeometry(100, 100, 400, 300);
  before.show();
  std::unique_ptr<QWidget> after;  // opened while the box waits
  QStringList order;               // raises and shows, as they happen
  struct Recorder : QObject {
    QStringList* order;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (!o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow()) return false;
      const QString name = static_cast<QWidget*>(o)->windowTitle();
      if (e->type() == QEvent::ZOrderChange) *order << name + QStringLiteral(" raised");
      if (e->type() == QEvent::Show) *order << name + QStringLiteral(" shown");
      return false;
    }
  } recorder;
  recorder.order = &order;
  qApp->installEventFilter(&recorder);
  bool active = false, boxLast = false, afterShown = false;
  // Each stage is waited for on its condition, polled for up to 5 s.
  constexpr int kPollMs = 10, kTries = 500;
  int tries = 0;
  qsizetype raisedFrom = 0;  // where the raises of the windows put up begin in `order`
  std::function<void()> step;
  int stage = 0;
  step = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Up, and raised as it opened.
    if (!box || !order.contains(kit::kMsgTitle + QStringLiteral(" raised"))) {
      if (++tries < kTries) QTimer::singleShot(kPollMs, step);
      return;
    }
    if (stage == 0) {
      // The results put up while the box waits, each raised as it shows.
      raisedFrom = order.size();
      after = std::make_unique<QWidget>();
      after->setWindowTitle(QStringLiteral("Results shown after"));
      after->setGeometry(120, 120, 400, 300);
      after->show();
      after->raise();
      before.raise();
      stage = 1;
      tries = 0;
      QTimer::singleShot(0, step);
      return;
    }
    // The box raised again after both windows, and active.
    const QStringList since = order.mid(raisedFrom);
    afterShown = after->isVisible();
    active = QApplication::activeWindow() == box;
    boxLast = since.contains(QStringLiteral("Results shown before raised")) && !since.isEmpty() &&
              since.back() == kit::kMsgTitle + QStringLiteral(" raised");
    if (!(afterShown && active && boxLast) && ++tries < kTries) {
      QTimer::singleShot(kPollMs, step);
      return;
    }
    QTest::keyClick(box, Qt::Key_Return);
  };
  QTimer::singleShot(0, step);
  const kit::MsgAnswer a = kit::msgBox(QStringLiteral("Flange design note for the chosen code."), kit::MsgButtons::Ok,
                                       kit::MsgIcon::Information, kit::kMsgTitle, &before);
  qApp->removeEventFilter(&recorder);
  testkit::resetMessages();
  EXPECT_EQ(a, kit::MsgAnswer::Ok);
  EXPECT_TRUE(afterShown);
  EXPECT_TRUE(active);
  EXPECT_TRUE(boxLast) << order.join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(order.contains(QStringLiteral("Results shown after shown")));
}

// A window a window manager makes active while a box waits (one mapped just
// before the box opened) gives the activation back to the box.
TEST(MessageWindow, BoxActiveAgainAfterAnotherWindowIsActivatedWhileItWaits) {
  kit::setMsgBoxHandler(nullptr);
  QWidget results;
  results.setWindowTitle(QStringLiteral("Results"));
  results.setGeometry(100, 100, 400, 300);
  results.show();
  bool activeAgain = false;
  QPointer<QMessageBox> box;
  std::function<void()> step = [&] {
    if (!box) {
      box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box) results.activateWindow();
      QTimer::singleShot(20, &results, step);
      return;
    }
    if (!(activeAgain = QApplication::activeWindow() == box.data())) {
      QTimer::singleShot(20, &results, step);
      return;
    }
    QTest::keyClick(box, Qt::Key_Return);
  };
  // Timed on the window: none fires after the test.
  QTimer::singleShot(0, &results, step);
  QTimer::singleShot(3000, &results, [&] {
    if (box) box->done(QMessageBox::Ok);
  });
  kit::msgBox(QStringLiteral("Fatal Error - value out of range."), kit::MsgButtons::Ok, kit::MsgIcon::Critical,
              kit::kMsgTitle, &results);
  testkit::resetMessages();
  EXPECT_TRUE(activeAgain);
}

// A window opened by a run beside the windows it puts up after (its warnings,
// then the results) is the active window on top once the run is over, its
// first button holding the focus; the user may go to the results afterwards.
TEST(MessageWindow, WarningsOpenedByARunTakeTheFocusOverItsResults) {
  QWidget warnings;
  warnings.setWindowTitle(QStringLiteral("Non-Mandatory Warnings"));
  kit::tellsOnOpening(&warnings);
  kit::takesFocusOnOpening(&warnings);
  auto* text = new QLabel(QStringLiteral("The rigidity index exceeds one"), &warnings);
  text->move(10, 10);
  auto* ok = new QPushButton(QStringLiteral("OK"), &warnings);
  ok->move(10, 60);
  warnings.setGeometry(150, 150, 300, 120);
  QWidget results;
  results.setWindowTitle(QStringLiteral("Results"));
  results.setGeometry(100, 100, 400, 300);
  auto* close = new QPushButton(QStringLiteral("OK"), &results);
  close->move(10, 10);
  QStringList raised;  // the windows raised, in order
  struct Recorder : QObject {
    QStringList* raised;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::ZOrderChange && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
        *raised << static_cast<QWidget*>(o)->windowTitle();
      return false;
    }
  } recorder;
  recorder.raised = &raised;
  qApp->installEventFilter(&recorder);
  // One run: the warnings shown, then the results.
  warnings.show();
  results.show();
  QTest::qWait(50);
  qApp->removeEventFilter(&recorder);
  EXPECT_EQ(QApplication::activeWindow(), &warnings);
  EXPECT_EQ(QApplication::focusWidget(), ok);
  EXPECT_EQ(raised.value(raised.size() - 1), warnings.windowTitle()) << raised.join(", ").toStdString();
  testkit::activate(&results);
  QTest::qWait(50);
  EXPECT_EQ(QApplication::activeWindow(), &results);
}

// What the accessibility bus carries as a message box opens from the button
// that asks it. A screen reader handles a pointer's press a moment after the
// click, and if the box has become the active window by then it ignores the
// box's opening (Orca with mouse review said "OK push button." alone);
// otherwise it reads the opening. Opened by a click, the box's text is heard
// once either way: while the box shows, its text labels the box, so a reader
// reading the opening says the title and leaves the text out, and the text
// is told as a notification once the box holds the focus, after everything
// its opening sent (told again after an opening read whole, it was heard
// twice). Opened by a key or a reader's own "press" action, its text stands
// on its own and the opening says it; nothing more is sent. Its label's text
// is never sent as text changes (the box's text laid out anew as it opens
// was told six times so).
struct AskedBy {
  const char* how;
  enum By { Click, Space, PressAction } by;
  bool toldOnceFocused;
  // A word wider than the box: the text shows in a read-only text view,
  // which labels the box where the text is said as it opens.
  bool wrapped = false;
};

const AskedBy kAskedBy[] = {
    {"Click", AskedBy::Click, true},
    {"Space", AskedBy::Space, false},
    // After a click elsewhere: the reader's press is no click.
    {"PressAction", AskedBy::PressAction, false},
    {"ClickWrapped", AskedBy::Click, true, true},
    {"SpaceWrapped", AskedBy::Space, false, true},
};

class MessageOpenedBy : public testing::TestWithParam<AskedBy> {};

TEST_P(MessageOpenedBy, HeardOnceOpenedByAClickOrAKey) {
  const AskedBy& c = GetParam();
  kit::setMsgBoxHandler(nullptr);
  const QString text = c.wrapped ? QStringLiteral("Cannot write /home/") + QString(120, QLatin1Char('x')) +
                                       QStringLiteral("/case.sup: the folder is not there.")
                                 : QStringLiteral("Fatal Error - Parent Pipe Outside dia. Dp: enter a value greater than 0.");
  QWidget window;
  window.setObjectName(QStringLiteral("Supports"));
  window.setWindowTitle(QStringLiteral("Pipe Support Stress Calculation"));
  window.setGeometry(100, 100, 400, 200);
  auto* other = new QPushButton(QStringLiteral("Clear"), &window);
  other->setGeometry(10, 10, 80, 30);
  auto* execute = new QPushButton(QStringLiteral("Execute"), &window);
  execute->setGeometry(10, 60, 80, 30);
  QObject::connect(execute, &QPushButton::clicked, &window, [&] {
    kit::msgBox(text, kit::MsgButtons::Ok, kit::MsgIcon::Critical, kit::kMsgTitle, &window);
  });
  window.show();
  testkit::activate(&window);
  // The last thing done before a reader's press: a click.
  QTest::mouseClick(other, Qt::LeftButton);
  execute->setFocus();
  testkit::BusListener bus;
  bus.take();
  std::vector<testkit::BusListener::Signal> sent;
  QString boxFocus;  // the box's control holding the focus, as the bus names it
  QString heard;     // all a reader is told of the box's opening
  bool textLabelsBox = false;
  bool answered = false;
  std::function<void()> look = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QWidget* focus = QApplication::focusWidget();
    if (!box || QApplication::activeWindow() != box || !box->isAncestorOf(focus)) {
      QTimer::singleShot(10, &window, look);
      return;
    }
    boxFocus = QLatin1Char('/') + QString::fromLatin1(focus->metaObject()->className());
    // The event loop run: what the opening left for its next turn is sent.
    sent = bus.take();
    heard = kit::heardOnOpening(box);
    // The text's label labels the box, or the text view no longer does.
    if (c.wrapped) {
      textLabelsBox = true;
      for (const auto& [by, relation] : QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label))
        textLabelsBox = textLabelsBox && by->object() != box->findChild<QTextEdit*>();
    } else {
      QAccessibleInterface* label =
          QAccessible::queryAccessibleInterface(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
      for (const auto& [to, relation] : label->relations(QAccessible::Labelled))
        textLabelsBox = textLabelsBox || (to->object() == box && relation == QAccessible::Labelled);
    }
    QTest::keyClick(box, Qt::Key_Return);
    answered = true;
  };
  QTimer::singleShot(0, &window, look);
  switch (c.by) {
    case AskedBy::Click: QTest::mouseClick(execute, Qt::LeftButton); break;
    case AskedBy::Space: QTest::keyClick(execute, Qt::Key_Space); break;
    case AskedBy::PressAction:
      QAccessible::queryAccessibleInterface(execute)->actionInterface()->doAction(
          QAccessibleActionInterface::pressAction());
      break;
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000)) << "the box never held the focus";
  testkit::resetMessages();

  qsizetype lastFocus = -1, notified = -1;
  QStringList told, labelText;
  for (qsizetype i = 0; i < qsizetype(sent.size()); ++i) {
    const testkit::BusListener::Signal& s = sent[size_t(i)];
    if (s.type == QAccessible::Focus && s.object == boxFocus) lastFocus = i;
    if (!s.told.isEmpty()) {
      told << s.told;
      notified = i;
    }
    const bool textEvent =
        s.type == QAccessible::TextInserted || s.type == QAccessible::TextRemoved || s.type == QAccessible::TextUpdated;
    if (textEvent && s.raised > 0 && s.object.endsWith(QLatin1String("qt_msgbox_label"))) labelText << s.object;
  }
  EXPECT_EQ(labelText, QStringList{});
  EXPECT_GE(lastFocus, 0) << testkit::BusListener::summary(sent).toStdString();
  // A text view labelling the box is said before its title.
  EXPECT_EQ(heard.toStdString(), (c.wrapped ? text + QLatin1Char(' ') + kit::kMsgTitle
                                            : kit::kMsgTitle + QLatin1Char(' ') + text)
                                     .toStdString());
  // Said as the box opens where it stands on its own; else told once after.
  EXPECT_EQ(textLabelsBox, c.toldOnceFocused);
  if (!c.toldOnceFocused) {
    EXPECT_EQ(told, QStringList{});
    return;
  }
  ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(told.front().toStdString(), text.toStdString());
  EXPECT_GT(notified, lastFocus) << "told before the box took the focus";
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessageOpenedBy, testing::ValuesIn(kAskedBy),
                         [](const auto& i) { return std::string(i.param.how); });

}  // namespace
