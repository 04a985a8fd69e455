// While a handler waits in its question, nothing behind the question runs:
// the press action of the accessibility interface, a key sent to a button
// and a click all reach buttons the question covers, and none runs their
// handlers; the question's own buttons answer it. A window unloaded while a
// handler waits is destroyed once the waiting handler has resumed and
// returned, never under it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <functional>

#include "kit/ui/controls.h"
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
  const char* answers;  // as the resumed handler wrote them
};

// Neither Cancel nor OK again runs: the one question is answered, and its
// handler alone unloads the window.
const WaitCase kPressCases[] = {
    {"Cancel while the question waits, answered Yes", false, testkit::Reply::Affirm, "y"},
    {"Cancel while the question waits, answered No", false, testkit::Reply::Decline, "n"},
    {"OK again while the question waits", true, testkit::Reply::Affirm, "y"},
};

TEST(HandlerWait, PressesBehindAWaitingQuestionRunNothing) {
  for (const WaitCase& c : kPressCases) {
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
    EXPECT_EQ(run.answered, QStringList{QStringLiteral("Are you sure ?")});
    EXPECT_EQ(AskingForm::answers.toStdString(), c.answers);
    EXPECT_EQ(AskingForm::cancels, 0);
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

// Controls of every kind, each counting the runs of its handler, and a
// button that asks a question.
class BehindForm : public kit::Form {
 public:
  static constexpr const char* kName = "behindform";
  BehindForm() : kit::Form(QString::fromLatin1(kName)) {
    run = new QPushButton(QStringLiteral("&Run"), this);
    tool = new QToolButton(this);
    tool->setText(QStringLiteral("Tool"));
    check = new QCheckBox(QStringLiteral("Check"), this);
    option = new QRadioButton(QStringLiteral("Option"), this);
    ask = new QPushButton(QStringLiteral("Ask"), this);
    int y = 0;
    for (QWidget* w : {static_cast<QWidget*>(run), static_cast<QWidget*>(tool), static_cast<QWidget*>(check),
                       static_cast<QWidget*>(option), static_cast<QWidget*>(ask)}) {
      w->move(0, y);
      y += 36;
    }
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(run), static_cast<QAbstractButton*>(tool)}) connect(b, &QAbstractButton::clicked, this, [this] { ++runs; });
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(check), static_cast<QAbstractButton*>(option)})
      connect(b, &QAbstractButton::toggled, this, [this] { ++runs; });
    connect(ask, &QPushButton::clicked, this, [this] {
      answer = kit::msgBox(QStringLiteral("Go on ?"), kit::MsgButtons::YesNo, kit::MsgIcon::Question, kit::kMsgTitle,
                           this);
      runsWhenAnswered = runs;
    });
  }
  QPushButton* run;
  QToolButton* tool;
  QCheckBox* check;
  QRadioButton* option;
  QPushButton* ask;
  int runs = 0;
  int runsWhenAnswered = -1;
  kit::MsgAnswer answer = kit::MsgAnswer::Cancel;
};

void doAccessibly(QWidget* w, const QString& action) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  ASSERT_TRUE(a && a->actionInterface());
  ASSERT_TRUE(a->actionInterface()->actionNames().contains(action)) << action.toStdString();
  a->actionInterface()->doAction(action);
}

BehindForm* freshBehindForm() {
  kit::Forms::unload(QString::fromLatin1(BehindForm::kName));
  testkit::flushDeletes();
  auto* f = kit::form<BehindForm>();
  f->show();
  testkit::activate(f);
  return f;
}

struct WaitAction {
  const char* what;
  std::function<void(BehindForm*)> act;
};

const WaitAction kWaitActions[] = {
    {"press action on a push button", [](BehindForm* f) { testkit::pressAccessibly(f->run); }},
    {"press action on a tool button", [](BehindForm* f) { testkit::pressAccessibly(f->tool); }},
    {"toggle action on a check box", [](BehindForm* f) { doAccessibly(f->check, QAccessibleActionInterface::toggleAction()); }},
    {"toggle action on an option button",
     [](BehindForm* f) { doAccessibly(f->option, QAccessibleActionInterface::toggleAction()); }},
    {"Space sent to a push button", [](BehindForm* f) { QTest::keyClick(f->run, Qt::Key_Space); }},
    {"Return sent to a push button", [](BehindForm* f) { QTest::keyClick(f->run, Qt::Key_Return); }},
    {"Space sent to a check box", [](BehindForm* f) { QTest::keyClick(f->check, Qt::Key_Space); }},
    {"a click on a push button", [](BehindForm* f) { QTest::mouseClick(f->run, Qt::LeftButton); }},
};

// Each action runs its handler with no wait open (so the case reaches the
// control at all), and runs nothing while a question covers the window,
// neither then nor after the answer; no check box or option changes.
TEST(HandlerWait, NoActionRunsAHandlerOfAWindowTheQuestionCovers) {
  for (const WaitAction& a : kWaitActions) {
    SCOPED_TRACE(a.what);
    BehindForm* f = freshBehindForm();
    a.act(f);
    QTest::qWait(300);  // a press action's click lands after 100 ms
    EXPECT_EQ(f->runs, 1) << "the action does not reach the control";

    f = freshBehindForm();
    const testkit::WaitedPress run = testkit::actDuringWait([f] { testkit::click(f->ask); }, [&a, f] { a.act(f); });
    QTest::qWait(300);
    EXPECT_EQ(run.waiting.toStdString(), "Go on ?");
    EXPECT_EQ(run.answered, QStringList{QStringLiteral("Go on ?")});
    EXPECT_EQ(f->answer, kit::MsgAnswer::Yes);
    EXPECT_EQ(f->runs, 0);
    EXPECT_FALSE(f->check->isChecked());
    EXPECT_FALSE(f->option->isChecked());
  }
  kit::Forms::unload(QString::fromLatin1(BehindForm::kName));
  testkit::flushDeletes();
}

// The question's own buttons answer it through the press action too.
TEST(HandlerWait, TheQuestionsOwnButtonAnswersThroughThePressAction) {
  BehindForm* f = freshBehindForm();
  testkit::actDuringWait([f] { testkit::click(f->ask); }, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
        testkit::pressAccessibly(box->button(QMessageBox::No));
  });
  EXPECT_EQ(f->answer, kit::MsgAnswer::No);
  EXPECT_FALSE(kit::HandlerWait::open());
  kit::Forms::unload(QString::fromLatin1(BehindForm::kName));
  testkit::flushDeletes();
}

// A drop-down list behind the question opened through the accessibility
// interface closes again at once: nothing in it can be chosen, and the
// question is answered as usual.
TEST(HandlerWait, DropDownListBehindTheQuestionDoesNotStayOpen) {
  BehindForm* f = freshBehindForm();
  auto* choice = new QComboBox(f);
  choice->addItems({QStringLiteral("One"), QStringLiteral("Two")});
  choice->move(120, 0);
  choice->show();
  bool openedWhileWaiting = true;
  const testkit::WaitedPress run = testkit::actDuringWait([f] { testkit::click(f->ask); }, [&] {
    doAccessibly(choice, QAccessibleActionInterface::pressAction());
    QTimer::singleShot(100, [&] { openedWhileWaiting = choice->view()->isVisible(); });
  });
  EXPECT_FALSE(openedWhileWaiting);
  EXPECT_EQ(run.answered, QStringList{QStringLiteral("Go on ?")});
  EXPECT_EQ(f->answer, kit::MsgAnswer::Yes);
  EXPECT_EQ(choice->currentIndex(), 0);
  // With no wait open the same press opens it.
  doAccessibly(choice, QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(QTest::qWaitFor([&] { return choice->view()->isVisible(); }, 10000));
  choice->hidePopup();
  kit::Forms::unload(QString::fromLatin1(BehindForm::kName));
  testkit::flushDeletes();
}

// A list row chosen through the accessibility interface behind the question
// (a screen reader selecting a row) picks nothing and runs no handler: the
// mark stays on the row picked before. With no wait open the same choice
// picks the row, once.
TEST(HandlerWait, ListRowChosenBehindTheQuestionPicksNothing) {
  BehindForm* f = freshBehindForm();
  auto* list = new kit::ListBox(f);
  list->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
  list->setGeometry(120, 40, 100, 80);
  list->show();
  testkit::clickRow(list, 0);
  int clicks = 0;
  QObject::connect(list, &kit::ListBox::Click, list, [&clicks] { ++clicks; });
  const auto chooseThird = [list] {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(a && a->tableInterface());
    a->tableInterface()->selectRow(2);
  };
  const testkit::WaitedPress run = testkit::actDuringWait([f] { testkit::click(f->ask); }, chooseThird);
  EXPECT_EQ(run.answered, QStringList{QStringLiteral("Go on ?")});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(list->listIndex(), 0);
  ASSERT_EQ(list->selectedItems().size(), 1);
  EXPECT_EQ(list->selectedItems().first()->text().toStdString(), "One");

  chooseThird();
  EXPECT_EQ(list->listIndex(), 2);
  EXPECT_EQ(clicks, 1);
  kit::Forms::unload(QString::fromLatin1(BehindForm::kName));
  testkit::flushDeletes();
}

// Qt's own item views behind the question (as in Qt's file dialog: a list,
// a tree, a table), each with its first row picked, take no selection made
// through the accessibility interface, and no handler of their selection
// runs, then or after the answer: another row selected through the table or
// by its cell's toggle is refused at once; the picked row unselected through
// the table runs nothing and is picked again once the question is answered.
// With no wait open the same action changes the selection.
TEST(HandlerWait, QtItemViewsBehindTheQuestionTakeNoSelection) {
  const auto rows = [](QAbstractItemView* v) {
    QStringList picked;
    for (const QModelIndex& i : v->selectionModel()->selectedIndexes())
      if (i.column() == 0) picked << i.data().toString();
    picked.sort();
    return picked.join(QLatin1Char(',')).toStdString();
  };
  const struct {
    const char* what;
    std::function<QAbstractItemView*(QWidget*)> make;
  } views[] = {
      {"a list view",
       [](QWidget* p) {
         auto* v = new QListView(p);
         v->setModel(new QStringListModel({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}, v));
         return static_cast<QAbstractItemView*>(v);
       }},
      {"a tree view",
       [](QWidget* p) {
         auto* v = new QTreeView(p);
         auto* m = new QStandardItemModel(0, 2, v);
         for (const char* r : {"One", "Two", "Three"})
           m->appendRow({new QStandardItem(QLatin1String(r)), new QStandardItem(QStringLiteral("size"))});
         v->setModel(m);
         return static_cast<QAbstractItemView*>(v);
       }},
      {"a table widget",
       [](QWidget* p) {
         auto* v = new QTableWidget(3, 2, p);
         int r = 0;
         for (const char* t : {"One", "Two", "Three"}) v->setItem(r++, 0, new QTableWidgetItem(QLatin1String(t)));
         v->setSelectionBehavior(QAbstractItemView::SelectRows);
         return static_cast<QAbstractItemView*>(v);
       }},
  };
  const auto cellOf = [](QAbstractItemView* v, const QString& text) -> QAccessibleInterface* {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(v);
    for (int i = 0; a && i < a->childCount(); ++i)
      if (QAccessibleInterface* c = a->child(i); c && c->text(QAccessible::Name) == text) return c;
    return nullptr;
  };
  const struct {
    const char* what;
    std::function<void(QAbstractItemView*)> act;
    bool refusedAtOnce;
  } actions[] = {
      {"another row selected through the table",
       [](QAbstractItemView* v) { QAccessible::queryAccessibleInterface(v)->tableInterface()->selectRow(2); }, true},
      {"another row's toggle",
       [cellOf](QAbstractItemView* v) {
         QAccessibleInterface* c = cellOf(v, QStringLiteral("Three"));
         ASSERT_TRUE(c && c->actionInterface());
         c->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
       },
       true},
      {"the picked row unselected through the table",
       [](QAbstractItemView* v) { QAccessible::queryAccessibleInterface(v)->tableInterface()->unselectRow(0); },
       false},
  };
  for (const auto& view : views)
    for (const auto& action : actions) {
      SCOPED_TRACE(std::string(view.what) + ", " + action.what);
      BehindForm* f = freshBehindForm();
      QAbstractItemView* v = view.make(f);
      v->setSelectionMode(QAbstractItemView::ExtendedSelection);
      v->setGeometry(120, 0, 200, 120);
      v->show();
      const auto pickFirst = [v] {
        v->selectionModel()->select(v->model()->index(0, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      };
      pickFirst();
      ASSERT_EQ(rows(v), "One");
      int runs = 0;
      QObject::connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, f, [&runs] { ++runs; });
      QObject::connect(v->selectionModel(), &QItemSelectionModel::currentChanged, f, [&runs] { ++runs; });
      action.act(v);
      EXPECT_NE(rows(v), "One") << "the action does not reach the view";
      EXPECT_GT(runs, 0);

      pickFirst();
      runs = 0;
      std::string during;
      bool heardPicked = false;  // a screen reader still hears the picked row as selected
      const testkit::WaitedPress run = testkit::actDuringWait([f] { testkit::click(f->ask); }, [&] {
        QAccessibleInterface* picked = cellOf(v, QStringLiteral("One"));
        heardPicked = picked && picked->state().selected;
        action.act(v);
        during = rows(v);
      });
      EXPECT_EQ(run.answered, QStringList{QStringLiteral("Go on ?")});
      EXPECT_EQ(runs, 0);
      EXPECT_TRUE(heardPicked);
      if (action.refusedAtOnce) EXPECT_EQ(during, "One");
      EXPECT_EQ(rows(v), "One");
      EXPECT_EQ(v->selectionMode(), QAbstractItemView::ExtendedSelection);
      EXPECT_FALSE(v->selectionModel()->signalsBlocked());
    }
  kit::Forms::unload(QString::fromLatin1(BehindForm::kName));
  testkit::flushDeletes();
}

// The views that take no selection are those of the windows a wait covers,
// wherever they sit there: in the window, in its drop-down list, in a dialog
// of it shown before the wait. The dialog the wait waits on, and one made
// after the wait began, take a selection until a wait opened later covers
// them; each takes one again as the last wait covering it ends.
TEST(HandlerWait, ViewsTakeNoSelectionWhereAWaitCoversTheirWindow) {
  BehindForm* f = freshBehindForm();
  const auto listIn = [](QWidget* p) {
    auto* v = new QListView(p);
    v->setModel(new QStringListModel({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}, v));
    return static_cast<QAbstractItemView*>(v);
  };
  const auto dialogIn = [](QWidget* p) {
    auto* d = new QDialog(p);
    d->show();
    return d;
  };
  // Held: it takes no selection and its selection model tells no one of a
  // change (a hidden view, the drop-down's list, takes none through the
  // accessibility interface anyway: the hold is looked at itself).
  const auto takes = [](QAbstractItemView* v) {
    return v->selectionMode() != QAbstractItemView::NoSelection && !v->selectionModel()->signalsBlocked();
  };
  QAbstractItemView* inWindow = listIn(f);
  auto* choice = new QComboBox(f);
  choice->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
  QAbstractItemView* dropDown = choice->view();
  QDialog* waitedOn = dialogIn(f);
  QAbstractItemView* inWaitedOn = listIn(waitedOn);
  QAbstractItemView* inBefore = listIn(dialogIn(f));
  for (QAbstractItemView* v : {inWindow, dropDown, inWaitedOn, inBefore}) EXPECT_TRUE(takes(v));
  {
    kit::HandlerWait outer(waitedOn);
    QDialog* after = dialogIn(f);
    QAbstractItemView* inAfter = listIn(after);
    const auto expectTaken = [&](const char* when, bool waitedOnTakes) {
      SCOPED_TRACE(when);
      EXPECT_FALSE(takes(inWindow));
      EXPECT_FALSE(takes(dropDown));
      EXPECT_FALSE(takes(inBefore));
      EXPECT_EQ(takes(inWaitedOn), waitedOnTakes);
      EXPECT_TRUE(takes(inAfter));
    };
    expectTaken("one wait", true);
    {
      kit::HandlerWait inner(after);
      expectTaken("a wait on the dialog made since", false);
    }
    expectTaken("that wait ended", true);
    delete after;
  }
  for (QAbstractItemView* v : {inWindow, dropDown, inWaitedOn, inBefore}) EXPECT_TRUE(takes(v));
  kit::Forms::unload(QString::fromLatin1(BehindForm::kName));
  testkit::flushDeletes();
}

// A field behind the question takes no text written through the
// accessibility interface (its change would close results, mark the window
// changed), nor the focus (it would have it once the question is answered,
// its handlers run then); with no wait open the same text and focus are
// taken.
TEST(HandlerWait, FieldBehindTheQuestionTakesNoTextNorFocusFromTheInterface) {
  BehindForm* f = freshBehindForm();
  auto* field = new QLineEdit(QStringLiteral("100"), f);
  field->move(120, 40);
  field->show();
  const auto write = [field] {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
    ASSERT_TRUE(a && a->editableTextInterface());
    a->editableTextInterface()->replaceText(0, 3, QStringLiteral("250"));
    doAccessibly(field, QAccessibleActionInterface::setFocusAction());
  };
  testkit::actDuringWait([f] { testkit::click(f->ask); }, write);
  EXPECT_EQ(field->text().toStdString(), "100");
  EXPECT_EQ(f->focusWidget(), f->ask);
  write();
  EXPECT_EQ(field->text().toStdString(), "250");
  EXPECT_EQ(f->focusWidget(), field);
  kit::Forms::unload(QString::fromLatin1(BehindForm::kName));
  testkit::flushDeletes();
}

// A modal window shown is a wait for as long as it shows, whoever shows it
// and whether or not anything waits in it (Qt's own dialogs and questions,
// a message that returns at once): behind it no press, key or window-system
// click runs a handler, and nothing done meanwhile lands after it; its own
// buttons work. Hidden, it holds nothing.
TEST(HandlerWait, AModalWindowShownIsAWait) {
  const struct {
    const char* what;
    Qt::WindowModality modality;
  } cases[] = {{"application-modal", Qt::ApplicationModal}, {"modal to its window", Qt::WindowModal}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BehindForm* f = freshBehindForm();
    auto* modal = new QDialog(f);
    modal->setWindowModality(c.modality);
    auto* own = new QPushButton(QStringLiteral("Own"), modal);
    int ownRuns = 0;
    QObject::connect(own, &QPushButton::clicked, [&ownRuns] { ++ownRuns; });
    modal->show();
    EXPECT_TRUE(kit::HandlerWait::open());
    testkit::pressAccessibly(f->run);
    QTest::keyClick(f->run, Qt::Key_Space);
    testkit::clickAsWindowSystem(f->tool);
    testkit::typeAsWindowSystem(f, QStringLiteral("r"));
    testkit::pressAccessibly(own);
    QTest::qWait(300);
    EXPECT_EQ(f->runs, 0);
    EXPECT_EQ(ownRuns, 1);
    modal->hide();
    EXPECT_FALSE(kit::HandlerWait::open());
    QTest::qWait(300);
    EXPECT_EQ(f->runs, 0) << "something done behind the window landed after it";
    testkit::pressAccessibly(f->run);
    QTest::qWait(300);
    EXPECT_EQ(f->runs, 1);
    delete modal;
  }
  kit::Forms::unload(QString::fromLatin1(BehindForm::kName));
  testkit::flushDeletes();
}

// A click the press action started just before a question opened, landing
// while the question waits, is dropped: not run then, nor kept for after
// the answer (a second press on a refused Execute opened the File Manager
// once the refusal was answered).
TEST(HandlerWait, ClickAnimatingAsAQuestionOpensIsDropped) {
  BehindForm* f = freshBehindForm();
  testkit::actDuringWait(
      [f] {
        testkit::pressAccessibly(f->run);
        testkit::click(f->ask);
      },
      [] { testkit::pastAPressLanding(); });
  EXPECT_EQ(f->runsWhenAnswered, 0);
  testkit::pastAPressLanding();
  EXPECT_EQ(f->runs, 0) << "the click held through the question landed after it";
  kit::Forms::unload(QString::fromLatin1(BehindForm::kName));
  testkit::flushDeletes();
}

// A push button's press (the accessibility interface's press action, or
// its shortcut, Alt with its letter) clicks about 100 ms later, from the
// button's own timer: it clicks only where the button can be pressed as the
// click lands, as a key or a click could. Greyed, hidden, covered whole by
// a panel shown over it, or behind a modal window meanwhile, nothing runs,
// then or later, and the button is let up; greyed and made usable again
// before it lands, it clicks.
TEST(HandlerWait, APressLandsOnlyWhereItsButtonCanBePressedThen) {
  struct Between {
    const char* what;
    std::function<std::function<void()>(BehindForm*)> change;  // returns what undoes it
    bool lands;
  };
  const Between between[] = {
      {"nothing", [](BehindForm*) { return [] {}; }, true},
      {"greyed", [](BehindForm* f) { f->run->setEnabled(false); return [f] { f->run->setEnabled(true); }; }, false},
      {"its frame greyed",
       [](BehindForm* f) { f->setEnabled(false); return [f] { f->setEnabled(true); }; }, false},
      {"hidden", [](BehindForm* f) { f->run->hide(); return [f] { f->run->show(); }; }, false},
      {"covered whole by a panel",
       [](BehindForm* f) {
         auto* panel = new QWidget(f);
         panel->setAutoFillBackground(true);
         panel->setGeometry(f->run->geometry().adjusted(-4, -4, 4, 4));
         panel->show();
         return [panel] { delete panel; };
       },
       false},
      {"a modal window shown",
       [](BehindForm* f) {
         auto* modal = new QDialog(f);
         modal->setWindowModality(Qt::ApplicationModal);
         modal->show();
         return [modal] { delete modal; };
       },
       false},
      {"greyed and usable again",
       [](BehindForm* f) {
         f->run->setEnabled(false);
         f->run->setEnabled(true);
         return [] {};
       },
       true},
  };
  const struct {
    const char* what;
    std::function<void(BehindForm*)> press;
  } presses[] = {
      {"press action", [](BehindForm* f) { testkit::pressAccessibly(f->run); }},
      {"shortcut Alt+R", [](BehindForm* f) { QTest::keyClick(f, Qt::Key_R, Qt::AltModifier); }},
  };
  for (const auto& p : presses)
    for (const Between& b : between) {
      SCOPED_TRACE(std::string(p.what) + ", then " + b.what);
      BehindForm* f = freshBehindForm();
      p.press(f);
      ASSERT_TRUE(f->run->isDown()) << "the press did not start";
      const std::function<void()> undo = b.change(f);
      testkit::pastAPressLanding();
      EXPECT_EQ(f->runs, b.lands ? 1 : 0);
      EXPECT_FALSE(f->run->isDown());
      undo();
      EXPECT_FALSE(kit::HandlerWait::open());
      testkit::pastAPressLanding();
      EXPECT_EQ(f->runs, b.lands ? 1 : 0) << "a press dropped landed later";
    }
  kit::Forms::unload(QString::fromLatin1(BehindForm::kName));
  testkit::flushDeletes();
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
