// What an assistive client asks of the program acts only as the keys and the
// pointer could, and is answered at once: the program's own accessible
// objects refuse every action and edit of a hidden or greyed control, and
// the guard in front of Qt's accessibility bridge (kit/ui/bridgeguard.h)
// answers itself the calls the bridge would harm the program with, before
// the bridge takes them: a call with too few arguments or arguments of
// another type (the bridge read past them and ended the program, or took
// them as blanks), a range extent to 2147483647 (the bridge's count never
// ended), an insert longer than its text (the bridge put uninitialised
// memory into the field, or ended the program), an action or edit of a
// hidden or greyed control, an edit refused (the bridge answered it done).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QClipboard>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDoubleValidator>
#include <QSlider>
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
#include <functional>
#include <optional>
#include <vector>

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
    greySlider = new QSlider(Qt::Horizontal, this);
    greySlider->setObjectName(QStringLiteral("greySlider"));
    greySlider->setEnabled(false);
    lay->addWidget(greySlider);
    numeric = add<QLineEdit>(lay, "numeric", QStringLiteral("1.85"));
    numeric->setValidator(new QDoubleValidator(numeric));
  }
  QLabel* version;
  QLineEdit *field, *framed, *greyField, *numeric;
  QSlider* greySlider;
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

// The guard's answer as "(arguments)", the error's name, or where the call
// goes on to the bridge.
std::string answer(const std::optional<QDBusMessage>& a) {
  if (!a) return "(to the bridge)";
  if (a->type() == QDBusMessage::ErrorMessage) return a->errorName().toStdString();
  QStringList parts;
  for (const QVariant& v : a->arguments()) parts << v.toString();
  return "(" + parts.join(QStringLiteral(", ")).toStdString() + ")";
}

// A call of the properties interface to the object of `w`.
QDBusMessage propertyCall(QWidget* w, const char* member, const QVariantList& args) {
  QDBusMessage m = call(w, "org.freedesktop.DBus.Properties", member);
  m.setArguments(args);
  return m;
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
    const std::optional<QDBusMessage> got =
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
    const std::optional<QDBusMessage> got = kit::answeredBeforeTheBridge(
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
// is answered that the object offers none. The same calls to the controls a
// person reaches are made, and answered done.
TEST(BridgeGuard, ActsOnHiddenOrGreyedControlsAnsweredNotDone) {
  HeldForm* w = shownForm();
  struct Case {
    QWidget* control;
    const char* interface;
    const char* member;
    QVariantList args;
    const char* answered;
  } const cases[] = {
      {w->hiddenOk, "org.a11y.atspi.Action", "DoAction", {0}, "(false)"},
      {w->framedOk, "org.a11y.atspi.Action", "DoAction", {0}, "(false)"},
      {w->greyOption, "org.a11y.atspi.Action", "DoAction", {0}, "(false)"},
      {w->greyChoice, "org.a11y.atspi.Action", "DoAction", {0}, "(false)"},
      {w->greyFrame, "org.a11y.atspi.Action", "DoAction", {0}, "(false)"},
      {w->framed, "org.a11y.atspi.Component", "GrabFocus", {}, "(false)"},
      {w->framed, kEditable, "InsertText", {0, QStringLiteral("7"), 1}, "(false)"},
      {w->greyField, kEditable, "InsertText", {0, QStringLiteral("7"), 1}, "(false)"},
      {w->greyField, kEditable, "SetTextContents", {QStringLiteral("71.85")}, "(false)"},
      {w->greyField, kEditable, "DeleteText", {0, 4}, "(false)"},
      {w->greyField, kEditable, "CutText", {0, 4}, "(false)"},
      {w->greyField, kEditable, "PasteText", {0}, "(false)"},
      {w->greyField, kText, "SetCaretOffset", {0}, "(false)"},
      {w->greyField, kText, "SetSelection", {0, 0, 4}, "(false)"},
      {w->greySlider, "org.a11y.atspi.Value", "SetCurrentValue", {7.0}, "(false)"},
      {w->list, "org.a11y.atspi.Table", "AddRowSelection", {0}, "(false)"},
      {w->version, kEditable, "SetTextContents", {QStringLiteral("KARVELL Version 5")},
       "org.freedesktop.DBus.Error.UnknownInterface"},
      {w->field, kEditable, "SetTextContents", {QStringLiteral("7")}, "(true)"},
      {w->field, kText, "SetCaretOffset", {0}, "(true)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString() + " " + c.member);
    EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(c.control, c.interface, c.member, c.args))), c.answered);
  }
  // A value set through the properties interface: refused with an error
  // (done, its answer is empty).
  const QVariant seven = QVariant::fromValue(QDBusVariant(QVariant(7.0)));
  EXPECT_EQ(answer(kit::answeredBeforeTheBridge(propertyCall(
                w->greySlider, "Set", {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"), seven}))),
            "org.freedesktop.DBus.Error.Failed");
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
  EXPECT_EQ(w->greySlider->value(), 0);
  EXPECT_TRUE(w->list->selectedItems().isEmpty());
  EXPECT_EQ(w->field->text(), "7");
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

// The objects a reader reaches as children, from the application down.
QObjectList childrenOf(QObject* o) {
  QObjectList out;
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
  for (int i = 0; a && i < a->childCount(); ++i)
    if (QAccessibleInterface* c = a->child(i)) out << c->object();
  return out;
}

// A hidden control (itself, or in a hidden frame) and a hidden window are
// no one's children to a screen reader: Orca, walking a window for what is
// under the pointer or for what it says as the window activates, asked every
// hidden control its extent, state and name, and every hidden window with
// all it held. Named by the path a reader was given while it showed, it is
// still answered, at once, its index in its parent -1. Shown again, it is
// listed again.
TEST(BridgeGuard, HiddenControlsAndWindowsNoChildrenAReaderReaches) {
  HeldForm* w = shownForm();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(w->framed->parentWidget());
  const QObjectList shown = childrenOf(w);
  EXPECT_TRUE(childrenOf(qApp).contains(w));
  EXPECT_TRUE(shown.contains(w->ok));
  EXPECT_TRUE(shown.contains(w->greyField)) << "greyed, it shows";
  EXPECT_FALSE(shown.contains(w->hiddenOk));
  EXPECT_FALSE(shown.contains(w->framed->parentWidget()));
  EXPECT_EQ(frame->childCount(), 0) << "the controls of a hidden frame";
  EXPECT_EQ(window->indexOfChild(QAccessible::queryAccessibleInterface(w->hiddenOk)), -1);
  EXPECT_EQ(window->childCount(), shown.size());

  w->framed->parentWidget()->show();
  EXPECT_TRUE(childrenOf(w).contains(w->framed->parentWidget()));
  EXPECT_EQ(childrenOf(w->framed->parentWidget()), (QObjectList{w->framed, w->framedOk, w->list}));
  w->framed->parentWidget()->hide();
  EXPECT_EQ(childrenOf(w), shown);

  w->hide();
  EXPECT_FALSE(childrenOf(qApp).contains(w)) << "a hidden window";
  EXPECT_EQ(window->childCount(), 0);
  // Named by its path, a hidden control is answered at once.
  const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");
  const std::optional<QDBusMessage> name =
      kit::answeredAndKept(propertyCall(w->hiddenOk, "Get", {accessible, QStringLiteral("Name")}));
  ASSERT_TRUE(name && name->arguments().size() == 1);
  EXPECT_EQ(qvariant_cast<QDBusVariant>(name->arguments().at(0)).variant().toString(), "OK");
  EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(w->hiddenOk, "org.a11y.atspi.Action", "DoAction", {0}))),
            "(false)");
  w->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
  EXPECT_TRUE(childrenOf(qApp).contains(w));
  EXPECT_EQ(childrenOf(w), shown);
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

// A call whose arguments are not those its member takes (none, too few, one
// of another type, one too many) is answered with a D-Bus error and goes no
// further: the bridge read the arguments it expects without looking whether
// they came, and ended the program (DoAction, GetName, Get, GetText, the
// extents, InsertText, SetTextContents, ... with too few; the program's
// GetChildAtIndex with none), or took one of another type as a blank or 0
// (SetTextContents given a list of strings or a variant emptied a title and
// was answered done). So is a member, interface or property the bridge does
// not answer, an interface the object does not offer, and a property set
// that is read only or of another type. Nothing changes.
TEST(BridgeGuard, MalformedCallsAnsweredWithAnErrorAndChangeNothing) {
  HeldForm* w = shownForm();
  const QString invalid = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
  const QVariant list = QVariant(QStringList{QStringLiteral("7"), QStringLiteral("8")});
  const QVariant variant = QVariant::fromValue(QDBusVariant(QStringLiteral("7")));
  const auto dv = [](const QVariant& v) { return QVariant::fromValue(QDBusVariant(v)); };
  const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");
  struct Case {
    const char* what;
    QWidget* control;  // nullptr: the program itself
    const char* interface;
    const char* member;
    QVariantList args;
    QString error;
  } const cases[] = {
      {"DoAction with none", w->ok, "org.a11y.atspi.Action", "DoAction", {}, invalid},
      {"DoAction with a string", w->ok, "org.a11y.atspi.Action", "DoAction", {QStringLiteral("0")}, invalid},
      {"DoAction with one too many", w->ok, "org.a11y.atspi.Action", "DoAction", {0, 0}, invalid},
      {"Action GetName with none", w->ok, "org.a11y.atspi.Action", "GetName", {}, invalid},
      {"Get with the interface alone", w->ok, "org.freedesktop.DBus.Properties", "Get", {accessible}, invalid},
      {"Get with none", w->ok, "org.freedesktop.DBus.Properties", "Get", {}, invalid},
      {"GetAll with none", w->ok, "org.freedesktop.DBus.Properties", "GetAll", {}, invalid},
      {"GetAll with a number", w->ok, "org.freedesktop.DBus.Properties", "GetAll", {1}, invalid},
      {"Set with two", w->field, "org.freedesktop.DBus.Properties", "Set", {accessible, QStringLiteral("Name")},
       invalid},
      {"GetText with one", w->field, kText, "GetText", {0}, invalid},
      {"GetRangeExtents with two", w->version, kText, "GetRangeExtents", {0, 1}, invalid},
      {"GetCharacterExtents with one", w->version, kText, "GetCharacterExtents", {0}, invalid},
      {"GetBoundedRanges with three", w->version, kText, "GetBoundedRanges", {0, 0, 10}, invalid},
      {"GetAttributeRun with none", w->version, kText, "GetAttributeRun", {}, invalid},
      {"GetTextAtOffset with a signed boundary", w->version, kText, "GetTextAtOffset", {0, 1}, invalid},
      {"InsertText with two", w->field, kEditable, "InsertText", {0, QStringLiteral("7")}, invalid},
      {"InsertText with the offset a string", w->field, kEditable, "InsertText",
       {QStringLiteral("0"), QStringLiteral("7"), 1}, invalid},
      {"SetTextContents with none", w->field, kEditable, "SetTextContents", {}, invalid},
      {"SetTextContents with a list of strings", w->field, kEditable, "SetTextContents", {list}, invalid},
      {"SetTextContents with a variant", w->field, kEditable, "SetTextContents", {variant}, invalid},
      {"DeleteText with one", w->field, kEditable, "DeleteText", {0}, invalid},
      {"SetCaretOffset with none", w->field, kText, "SetCaretOffset", {}, invalid},
      {"SetSelection with two", w->field, kText, "SetSelection", {0, 0}, invalid},
      {"GetExtents with none", w->ok, "org.a11y.atspi.Component", "GetExtents", {}, invalid},
      {"Contains with two", w->ok, "org.a11y.atspi.Component", "Contains", {1, 1}, invalid},
      {"GetAccessibleAtPoint with two", w->ok, "org.a11y.atspi.Component", "GetAccessibleAtPoint", {1, 1}, invalid},
      {"the program's GetChildAtIndex with none", nullptr, "org.a11y.atspi.Accessible", "GetChildAtIndex", {},
       invalid},
      {"the program's GetChildAtIndex with an unsigned", nullptr, "org.a11y.atspi.Accessible", "GetChildAtIndex",
       {0u}, invalid},
      {"a value set of a string", w->greySlider, "org.freedesktop.DBus.Properties", "Set",
       {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"), variant}, invalid},
      {"a value set with its method given a string", w->greySlider, "org.a11y.atspi.Value", "SetCurrentValue",
       {QStringLiteral("7")}, invalid},
      {"a member the interface has not", w->ok, "org.a11y.atspi.Action", "DoActions", {0},
       QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")},
      {"an interface the bridge has not", w->ok, "org.a11y.atspi.Hypertext", "GetNLinks", {},
       QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface")},
      {"an interface the object does not offer", w->ok, kText, "GetText", {0, 2},
       QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface")},
      {"no interface named", w->ok, "", "DoAction", {0}, QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")},
      {"a property the interface has not", w->ok, "org.freedesktop.DBus.Properties", "Get",
       {accessible, QStringLiteral("Colour")}, QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty")},
      {"a read-only property set", w->field, "org.freedesktop.DBus.Properties", "Set",
       {accessible, QStringLiteral("Name"), dv(QStringLiteral("7"))},
       QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly")},
      {"the program's id set of a string", nullptr, "org.freedesktop.DBus.Properties", "Set",
       {QStringLiteral("org.a11y.atspi.Application"), QStringLiteral("Id"), variant}, invalid},
      {"Introspect with an argument", w->ok, "org.freedesktop.DBus.Introspectable", "Introspect", {1}, invalid},
  };
  const QString program = QStringLiteral("/org/a11y/atspi/accessible/root");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDBusMessage m = c.control ? call(c.control, c.interface, c.member, c.args)
                               : QDBusMessage::createMethodCall(QStringLiteral(":1.1"), program,
                                                                QString::fromLatin1(c.interface),
                                                                QString::fromLatin1(c.member));
    m.setArguments(c.args);
    EXPECT_EQ(answer(kit::answeredBeforeTheBridge(m)), c.error.toStdString());
    EXPECT_EQ(w->field->text(), "350");
    EXPECT_EQ(w->numeric->text(), "1.85");
    EXPECT_EQ(w->greySlider->value(), 0);
  }
  // Well formed, the same calls go on or are made.
  EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(w->ok, "org.a11y.atspi.Action", "GetName", {0}))),
            "(to the bridge)");
  EXPECT_EQ(answer(kit::answeredBeforeTheBridge(propertyCall(w->ok, "Get", {accessible, QStringLiteral("Name")}))),
            "(to the bridge)");
  EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(w->field, kText, "GetText", {0, 2}))), "(to the bridge)");
  EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(w->field, kEditable, "SetTextContents", {QStringLiteral("7")}))),
            "(true)");
  EXPECT_EQ(w->field->text(), "7");
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

// An edit, a caret or a selection of a text is answered by what became of
// it: done where the text, caret or selection reads as asked, not done
// where it was refused (an offset the text does not have, a range ending
// before it starts, a number the field's validator refuses), the text
// unchanged. The bridge answered every one done.
TEST(BridgeGuard, EditsAnsweredByWhatBecameOfThem) {
  HeldForm* w = shownForm();
  struct Case {
    const char* what;
    const char* member;
    QVariantList args;
    bool done;
    const char* text;  // the numeric field's, from "1.85"
  } const cases[] = {
      {"insert at the start", "InsertText", {0, QStringLiteral("2"), 1}, true, "21.85"},
      {"insert at the end", "InsertText", {4, QStringLiteral("2"), 1}, true, "1.852"},
      {"insert at -1", "InsertText", {-1, QStringLiteral("2"), 1}, false, "1.85"},
      {"insert past the end", "InsertText", {5, QStringLiteral("2"), 1}, false, "1.85"},
      {"insert at 2147483647", "InsertText", {INT_MAX, QStringLiteral("2"), 1}, false, "1.85"},
      {"insert of a letter", "InsertText", {0, QStringLiteral("x"), 1}, false, "1.85"},
      {"text set", "SetTextContents", {QStringLiteral("2.5")}, true, "2.5"},
      {"text set to letters", "SetTextContents", {QStringLiteral("abc")}, false, "1.85"},
      {"delete of the first digit", "DeleteText", {0, 1}, true, ".85"},
      {"delete to 2147483647", "DeleteText", {0, INT_MAX}, false, "1.85"},
      {"delete ending before it starts", "DeleteText", {3, 1}, false, "1.85"},
      {"cut of the last digit", "CutText", {3, 4}, true, "1.8"},
      {"cut past the end", "CutText", {3, 9}, false, "1.85"},
      {"paste at the end (the cut's \"5\")", "PasteText", {4}, true, "1.855"},
      {"paste past the end", "PasteText", {9}, false, "1.85"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->numeric->setText(QStringLiteral("1.85"));
    EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(w->numeric, kEditable, c.member, c.args))),
              c.done ? "(true)" : "(false)");
    EXPECT_EQ(w->numeric->text().toStdString(), c.text);
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "5") << "the cut done, and no other";
  struct Caret {
    const char* what;
    const char* member;
    QVariantList args;
    bool done;
  } const carets[] = {
      {"caret at 2", "SetCaretOffset", {2}, true},
      {"caret at the end", "SetCaretOffset", {4}, true},
      {"caret at -1", "SetCaretOffset", {-1}, false},
      {"caret at 2147483647", "SetCaretOffset", {INT_MAX}, false},
      {"selection added", "AddSelection", {0, 2}, true},
      {"selection added past the end", "AddSelection", {0, 5}, false},
      {"selection added ending before it starts", "AddSelection", {3, 1}, false},
      {"selection set where there is none", "SetSelection", {0, 0, 2}, false},
      {"selection removed where there is none", "RemoveSelection", {0}, false},
  };
  for (const Caret& c : carets) {
    SCOPED_TRACE(c.what);
    w->numeric->setText(QStringLiteral("1.85"));
    w->numeric->setCursorPosition(1);
    EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(w->numeric, kText, c.member, c.args))),
              c.done ? "(true)" : "(false)");
    if (!c.done) EXPECT_EQ(w->numeric->cursorPosition(), 1);
    if (!c.done) EXPECT_FALSE(w->numeric->hasSelectedText());
  }
  w->numeric->setSelection(0, 1);
  EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(w->numeric, kText, "SetSelection", {0, 1, 3}))), "(true)");
  EXPECT_EQ(w->numeric->selectedText(), ".8");
  EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(w->numeric, kText, "SetSelection", {1, 1, 3}))), "(false)");
  EXPECT_EQ(answer(kit::answeredBeforeTheBridge(call(w->numeric, kText, "RemoveSelection", {0}))), "(true)");
  EXPECT_FALSE(w->numeric->hasSelectedText());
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


// A name, a description, a count of children, a caret or a count of
// characters a reader asks is answered as the bridge answers it and kept:
// asked again while the program has done nothing, it is answered from what
// was kept (on the bus thread, without waking the program's). Anything the
// program does since (an event it handles, a change told a reader, an edit
// or a caret a reader makes) drops it, and the next answer reads the
// program as it stands; but the program's own name, which stays for the
// run.
TEST(BridgeGuard, KeptAnswersGivenOnlyUntilTheProgramDoesAnything) {
  HeldForm* w = shownForm();
  testkit::BusListener reader;
  const QString accessible = QStringLiteral("org.a11y.atspi.Accessible"), text = QString::fromLatin1(kText);
  const auto value = [](const std::optional<QDBusMessage>& a) -> std::string {
    if (!a || a->type() != QDBusMessage::ReplyMessage || a->arguments().size() != 1) return "(none)";
    const QVariant v = a->arguments().at(0);
    if (v.canConvert<QDBusVariant>()) return qvariant_cast<QDBusVariant>(v).variant().toString().toStdString();
    return "{" + QStringList(v.value<QMap<QString, QString>>().keys()).join(QLatin1Char(',')).toStdString() + "}";
  };
  struct Case {
    const char* what;
    QWidget* control;
    QString interface, property;
    std::function<void()> change;
    bool kept;  // still answered from what was kept after the change
    const char* before;
    const char* after;
  };
  QEvent nothingChanged(QEvent::User);
  const std::vector<Case> cases = {
      {"nothing done", w->version, accessible, QStringLiteral("Name"), [] {}, true, "KARVELL Version 4",
       "KARVELL Version 4"},
      {"an event handled, changing nothing", w->version, accessible, QStringLiteral("Name"),
       [&] { QCoreApplication::sendEvent(w, &nothingChanged); }, false, "KARVELL Version 4", "KARVELL Version 4"},
      {"a label's words changed", w->version, accessible, QStringLiteral("Name"),
       [&] { w->version->setText(QStringLiteral("KARVELL Version 5")); }, false, "KARVELL Version 4",
       "KARVELL Version 5"},
      {"a key typed in the field", w->field, text, QStringLiteral("CharacterCount"),
       [&] {
         w->field->setFocus();
         QTest::keyClick(w->field, Qt::Key_End);
         QTest::keyClick(w->field, Qt::Key_7);
       },
       false, "3", "4"},
      {"the caret set by a reader", w->numeric, text, QStringLiteral("CaretOffset"),
       [&] { kit::answeredBeforeTheBridge(call(w->numeric, kText, "SetCaretOffset", {1})); }, false, "4", "1"},
      {"an edit by a reader", w->numeric, text, QStringLiteral("CharacterCount"),
       [&] {
         kit::answeredBeforeTheBridge(call(w->numeric, kEditable, "SetTextContents", {QStringLiteral("2.5")}));
       },
       false, "4", "3"},
      {"attributes, an event handled", w->field, accessible, QString(),
       [&] { QCoreApplication::sendEvent(w, &nothingChanged); }, false, "{}", "{}"},
      {"a control of the window deleted", w, accessible, QStringLiteral("ChildCount"), [&] { delete w->ok; }, false,
       "9", "8"},
  };
  w->numeric->setCursorPosition(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QDBusMessage q = c.property.isEmpty() ? call(c.control, "org.a11y.atspi.Accessible", "GetAttributes")
                                                : propertyCall(c.control, "Get", {c.interface, c.property});
    ASSERT_FALSE(kit::answeredBeforeTheBridge(q));
    const std::optional<QDBusMessage> first = kit::answeredAndKept(q);
    EXPECT_EQ(value(first), c.before);
    // Of the bridge's type: a property in a variant, the attributes a{ss}.
    ASSERT_TRUE(first && first->arguments().size() == 1);
    EXPECT_STREQ(QDBusMetaType::typeToSignature(first->arguments().at(0).metaType()),
                 c.property.isEmpty() ? "a{ss}" : "v");
    EXPECT_EQ(value(kit::answeredFromKept(q)), c.before);
    // Another object's same question is its own.
    EXPECT_EQ(value(kit::answeredFromKept(propertyCall(w->ok, "Get", {c.interface, c.property}))), "(none)");
    EXPECT_EQ(value(kit::answeredFromKept(call(w->ok, "org.a11y.atspi.Accessible", "GetAttributes"))), "(none)");
    c.change();
    EXPECT_EQ(value(kit::answeredFromKept(q)), c.kept ? c.before : "(none)");
    EXPECT_EQ(value(kit::answeredAndKept(q)), c.after);
  }
  // The program's own name stays for the run: kept whatever it does since.
  QDBusMessage programsName = QDBusMessage::createMethodCall(
      QStringLiteral(":1.1"), QStringLiteral("/org/a11y/atspi/accessible/root"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  programsName.setArguments({accessible, QStringLiteral("Name")});
  const std::string name = value(kit::answeredAndKept(programsName));
  EXPECT_EQ(name, QCoreApplication::applicationName().toStdString());
  QCoreApplication::sendEvent(w, &nothingChanged);
  w->version->setText(QStringLiteral("KARVELL Version 6"));
  EXPECT_EQ(value(kit::answeredFromKept(programsName)), name);
  // Only what is kept: a text, a state, a property of another interface.
  EXPECT_FALSE(kit::answeredAndKept(call(w->field, kText, "GetText", {0, 2})));
  EXPECT_FALSE(kit::answeredAndKept(call(w->field, "org.a11y.atspi.Accessible", "GetState")));
  EXPECT_FALSE(kit::answeredAndKept(propertyCall(w->field, "Get", {QStringLiteral("org.a11y.atspi.Value"),
                                                                   QStringLiteral("CurrentValue")})));
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

}  // namespace
