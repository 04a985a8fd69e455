// What an assistive client asks of the program acts only as the keys and the
// pointer could, and is answered at once: the program's own accessible
// objects refuse every action and edit of a hidden or greyed control, and
// the guard in front of Qt's accessibility bridge (kit/ui/bridgeguard.h)
// answers itself the calls the bridge would harm the program with, before
// the bridge takes them: a range extent to 2147483647 (the bridge's count
// never ended), an insert longer than its text (the bridge put uninitialised
// memory into the field, or ended the program), an action or edit of a
// hidden or greyed control.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QVBoxLayout>
#include <climits>
#include <optional>

#include "heldcontrols.h"
#include "kit/ui/bridgeguard.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "memoryprobe.h"
#include "testkit.h"

namespace {

// A window holding, beside a label, a field and a button a person can reach,
// the same hidden (in a hidden frame, or itself) and greyed.
class HeldForm : public kit::Form {
 public:
  static constexpr const char* kName = "heldform";
  HeldForm() : kit::Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Held controls"));
    auto* lay = new QVBoxLayout(this);
    version = add<QLabel>(lay, "version", QStringLiteral("KARVELL Version 4"));
    field = add<QLineEdit>(lay, "field", QStringLiteral("350"));
    ok = add<QPushButton>(lay, "ok", QStringLiteral("OK"));
    auto* frame = new QGroupBox(QStringLiteral("Loads"), this);
    frame->setObjectName(QStringLiteral("frame"));
    lay->addWidget(frame);
    auto* inFrame = new QVBoxLayout(frame);
    framed = add<QLineEdit>(inFrame, "framed", QStringLiteral("1.85"));
    framedOk = add<QPushButton>(inFrame, "framedOk", QStringLiteral("Apply"));
    list = new kit::ListBox(frame);
    list->setObjectName(QStringLiteral("list"));
    list->addItems({QStringLiteral("A105"), QStringLiteral("A350 LF2")});
    inFrame->addWidget(list);
    frame->hide();
    hiddenOk = add<QPushButton>(lay, "hiddenOk", QStringLiteral("OK"));
    hiddenOk->hide();
    greyField = add<QLineEdit>(lay, "greyField", QStringLiteral("1.85"));
    greyField->setEnabled(false);
    greyOption = add<kit::OptionButton>(lay, "greyOption", QStringLiteral("Div. 2"));
    greyOption->setEnabled(false);
    greyChoice = new QComboBox(this);
    greyChoice->setObjectName(QStringLiteral("greyChoice"));
    greyChoice->addItems({QStringLiteral("1/2\""), QStringLiteral("3/4\"")});
    greyChoice->setEnabled(false);
    lay->addWidget(greyChoice);
    greyFrame = new QGroupBox(QStringLiteral("Pad"), this);
    greyFrame->setObjectName(QStringLiteral("greyFrame"));
    greyFrame->setCheckable(true);
    greyFrame->setEnabled(false);
    lay->addWidget(greyFrame);
  }
  QLabel* version;
  QLineEdit *field, *framed, *greyField;
  QPushButton *ok, *framedOk, *hiddenOk;
  kit::ListBox* list;
  kit::OptionButton* greyOption;
  QComboBox* greyChoice;
  QGroupBox* greyFrame;

 private:
  template <class W>
  W* add(QVBoxLayout* lay, const char* name, const QString& text) {
    auto* w = new W(text, lay->parentWidget());
    w->setObjectName(QString::fromLatin1(name));
    lay->addWidget(w);
    return w;
  }
};

HeldForm* shownForm() {
  auto* w = kit::form<HeldForm>();
  w->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
  return w;
}

// A call of an AT-SPI client to the object Qt's bridge names for `w`.
QDBusMessage call(QWidget* w, const char* interface, const char* member, const QVariantList& args = {}) {
  const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w));
  QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral(":1.1"),
                                                  QStringLiteral("/org/a11y/atspi/accessible/%1").arg(id),
                                                  QString::fromLatin1(interface), QString::fromLatin1(member));
  m.setArguments(args);
  return m;
}

constexpr const char* kText = "org.a11y.atspi.Text";
constexpr const char* kEditable = "org.a11y.atspi.EditableText";

std::string answer(const std::optional<QVariantList>& a) {
  if (!a) return "(to the bridge)";
  QStringList parts;
  for (const QVariant& v : *a) parts << v.toString();
  return "(" + parts.join(QStringLiteral(", ")).toStdString() + ")";
}

// Every hidden or greyed control refuses, through the program's own
// accessible objects, every action (listed or not), a caret, a selection,
// every edit and a choice in its list; the shown ones still take them.
TEST(HeldControls, HiddenOrGreyedTakeNoActionNorEdit) {
  HeldForm* w = shownForm();
  int asked = 0;
  EXPECT_EQ(testkit::heldControlsTook(w, &asked).join(QLatin1Char('\n')).toStdString(), "");
  // The hidden frame's field, button and list, the hidden OK, the greyed
  // field, option, drop-down list and frame.
  EXPECT_GE(asked, 8);
  EXPECT_EQ(w->framed->text(), "1.85");
  EXPECT_EQ(w->greyField->text(), "1.85");

  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(w->field);
  field->editableTextInterface()->insertText(0, QStringLiteral("1"));
  EXPECT_EQ(w->field->text(), "1350");
  QSignalSpy clicked(w->ok, &QPushButton::clicked);
  QAccessible::queryAccessibleInterface(w->ok)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(clicked.count() == 1 || clicked.wait(5000));
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

// A range extent outside the text is answered at once with none, as an
// empty range is; Qt's bridge united the box of every offset to 2147483647
// and never answered. Within the text the bridge answers it.
TEST(BridgeGuard, RangeExtentOutsideTheTextAnsweredAtOnce) {
  HeldForm* w = shownForm();
  struct Case {
    QWidget* control;
    int start, end;
    bool answered;
  } const cases[] = {
      {w->version, 0, INT_MAX, true},       {w->version, INT_MAX - 5, INT_MAX, true},
      {w->version, -1, 4, true},            {w->version, 5, 3, true},
      {w->version, 17, 18, true},           {w->field, 0, INT_MAX, true},
      {w->field, 1, 4, true},               {w->version, 0, 17, false},
      {w->version, 8, -1, false},           {w->field, 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString() + " " + std::to_string(c.start) + " to " +
                 std::to_string(c.end));
    const std::optional<QVariantList> got =
        kit::answeredBeforeTheBridge(call(c.control, kText, "GetRangeExtents", {c.start, c.end, 0u}));
    EXPECT_EQ(answer(got), c.answered ? "(-1, -1, 0, 0)" : "(to the bridge)");
  }
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

// An insert takes the text sent, cut to its length only where that is
// shorter: AT-SPI counts the length of "°C" as 3 UTF-8 bytes, and Qt's bridge
// sized the text to it, putting uninitialised memory into the field
// (2147483647 of it ended the program).
TEST(BridgeGuard, InsertTakesTheTextSentAndNoMore) {
  HeldForm* w = shownForm();
  struct Case {
    const char* sent;
    int length;
    const char* field;
  } const cases[] = {
      {"°C", 3, "°C350"}, {"ab", 20, "ab350"}, {"ab", INT_MAX, "ab350"},
      {"abc", 2, "ab350"}, {"ab", -1, "ab350"}, {"ab", 0, "350"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sent) + " " + std::to_string(c.length));
    w->field->setText(QStringLiteral("350"));
    const testkit::LargestAllocation largest;
    const std::optional<QVariantList> got = kit::answeredBeforeTheBridge(
        call(w->field, kEditable, "InsertText", {0, QString::fromUtf8(c.sent), c.length}));
    EXPECT_EQ(answer(got), "(true)");
    EXPECT_EQ(w->field->text().toStdString(), c.field);
    EXPECT_LT(largest.bytes(), 1u << 20);
  }
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

// Every call that acts on a hidden or greyed control is answered "not done"
// at once, nothing changed, before the bridge could press, focus or edit it
// (its cells and entries too); an edit of an object with no editable text
// likewise. The same calls to the controls a person reaches go on.
TEST(BridgeGuard, ActsOnHiddenOrGreyedControlsAnsweredNotDone) {
  HeldForm* w = shownForm();
  const QDBusVariant seven(QVariant(7.0));
  struct Case {
    QWidget* control;
    const char* interface;
    const char* member;
    QVariantList args;
    bool goesOn;
  } const cases[] = {
      {w->hiddenOk, "org.a11y.atspi.Action", "DoAction", {0}, false},
      {w->framedOk, "org.a11y.atspi.Action", "DoAction", {0}, false},
      {w->greyOption, "org.a11y.atspi.Action", "DoAction", {0}, false},
      {w->greyChoice, "org.a11y.atspi.Action", "DoAction", {0}, false},
      {w->greyFrame, "org.a11y.atspi.Action", "DoAction", {0}, false},
      {w->framed, "org.a11y.atspi.Component", "GrabFocus", {}, false},
      {w->framed, kEditable, "InsertText", {0, QStringLiteral("7"), 1}, false},
      {w->greyField, kEditable, "InsertText", {0, QStringLiteral("7"), 1}, false},
      {w->greyField, kEditable, "SetTextContents", {QStringLiteral("71.85")}, false},
      {w->greyField, kEditable, "DeleteText", {0, 4}, false},
      {w->greyField, kEditable, "CutText", {0, 4}, false},
      {w->greyField, kEditable, "PasteText", {0}, false},
      {w->greyField, kText, "SetCaretOffset", {0}, false},
      {w->greyField, kText, "SetSelection", {0, 0, 4}, false},
      {w->list, "org.a11y.atspi.Table", "AddRowSelection", {0}, false},
      {w->version, kEditable, "SetTextContents", {QStringLiteral("KARVELL Version 5")}, false},
      {w->field, kEditable, "SetTextContents", {QStringLiteral("7")}, true},
      {w->field, kText, "SetCaretOffset", {0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString() + " " + c.member);
    EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(c.control, c.interface, c.member, c.args))),
              c.goesOn ? "(to the bridge)" : "(false)");
  }
  // A value set through the properties interface has no answer.
  QDBusMessage set = call(w->greyChoice, "org.freedesktop.DBus.Properties", "Set");
  set.setArguments({QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"), QVariant::fromValue(seven)});
  EXPECT_EQ(answer(kit::answeredBeforeTheBridge(set)), "()");
  // A row of the hidden list, pressed by its own action.
  QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(w->list)->tableInterface()->cellAt(0, 0);
  ASSERT_TRUE(cell);
  QDBusMessage press = QDBusMessage::createMethodCall(
      QStringLiteral(":1.1"), QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(cell)),
      QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"));
  press.setArguments({0});
  EXPECT_EQ(answer(kit::answeredBeforeTheBridge(press)), "(false)");

  EXPECT_EQ(w->greyField->text(), "1.85");
  EXPECT_EQ(w->framed->text(), "1.85");
  EXPECT_EQ(w->version->text(), "KARVELL Version 4");
  EXPECT_TRUE(w->list->selectedItems().isEmpty());
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

// An action on a control a person reaches is answered at once, before the
// handler it runs: the bridge answered only when the handler returned, so an
// option that opens a message on its click held the client until the
// message was answered. The press follows when the event loop runs, once;
// an action the control does not have is answered "not done" and presses
// nothing; a control greyed before the loop runs is not pressed.
TEST(BridgeGuard, ActionAnsweredBeforeItsHandlerRuns) {
  HeldForm* w = shownForm();
  auto* option = new kit::OptionButton(QStringLiteral("Combined"), w);
  w->layout()->addWidget(option);
  option->show();
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{option, w->ok}) {
    SCOPED_TRACE(b->text().toStdString());
    int pressed = 0;
    bool waiting = false;
    const QMetaObject::Connection c = QObject::connect(b, &QAbstractButton::clicked, w, [&] {
      ++pressed;
      // A message's wait, answered once the event loop has run a while.
      waiting = true;
      QTimer::singleShot(0, w, [&] { waiting = false; });
      EXPECT_TRUE(QTest::qWaitFor([&] { return !waiting; }, 60000));
    });
    EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(b, "org.a11y.atspi.Action", "DoAction", {0}))), "(true)");
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed == 1 && !waiting; }, 60000));
    for (int index : {-1, 7}) {
      SCOPED_TRACE(index);
      EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(b, "org.a11y.atspi.Action", "DoAction", {index}))),
                "(false)");
    }
    EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(b, "org.a11y.atspi.Action", "DoAction", {0}))), "(true)");
    b->setEnabled(false);
    QTest::qWait(300);  // past a button's animated click
    EXPECT_EQ(pressed, 1);
    QObject::disconnect(c);
  }
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

}  // namespace
