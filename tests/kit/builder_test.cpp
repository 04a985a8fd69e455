// The window builder, the checked control look-up and the by-name procedure
// call: what a row makes, and that a wrong name fails loudly.
#include <gtest/gtest.h>

#include <QAccessible>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "kit/captionsheet.h"
#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/captions.h"
#include "kit/ui/builder.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/menulink.h"
#include "testkit.h"

namespace {

using kit::Kind;

class Probe : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "probe";
  Probe() : kit::Form(QString::fromLatin1(kName)) {}
  Q_INVOKABLE void refresh() { ++refreshed; }
  int refreshed = 0;
};

// Warnings a failed look-up writes where asserts are off.
class WarningTrap {
 public:
  WarningTrap() { previous_ = qInstallMessageHandler(&WarningTrap::handle); caught().clear(); }
  ~WarningTrap() { qInstallMessageHandler(previous_); }
  static QStringList& caught() {
    static QStringList c;
    return c;
  }

 private:
  static void handle(QtMsgType t, const QMessageLogContext&, const QString& m) {
    if (t != QtDebugMsg && t != QtInfoMsg) caught() << m;
  }
  QtMessageHandler previous_;
};

// A look-up that does not resolve stops the program where asserts are on and
// writes a warning (failing the strict test run) where they are off.
#define EXPECT_LOUD(statement, text)                          \
  do {                                                        \
    if (kit::lookupsAssert()) {                               \
      GTEST_FLAG_SET(death_test_style, "threadsafe");         \
      EXPECT_DEATH(statement, text);                          \
    } else {                                                  \
      WarningTrap trap;                                       \
      statement;                                              \
      ASSERT_EQ(WarningTrap::caught().size(), 1);             \
      EXPECT_TRUE(WarningTrap::caught()[0].contains(text)) << WarningTrap::caught()[0].toStdString(); \
    }                                                         \
  } while (0)

QRect twips(double l, double t, double w, double h) {
  return QRect(kit::twipsToPixelsX(l), kit::twipsToPixelsY(t), kit::twipsToPixelsX(w), kit::twipsToPixelsY(h));
}

TEST(Builder, RowsMakeNamedControlsInOrderAtTheirTwipsPlaces) {
  Probe w;
  QGroupBox* frame = nullptr;
  QLineEdit* dia = nullptr;
  kit::OptionButton* si = nullptr;
  kit::CheckBox* lock = nullptr;
  QPushButton* go = nullptr;
  QListWidget* list = nullptr;
  const kit::Row rows[] = {
      {"Frame1", Kind::Frame, "Units", 240, 1440, 2655, 1095, {}, &frame},
      {"", Kind::Label, "Dia.", 120, 300, 450, 315, {.prompts = "Txtdia"}},
      {"Txtdia", Kind::Field, "0.0", 600, 300, 1200, 315, {.align = Qt::AlignCenter}, &dia},
      {"Optsi", Kind::Option, "Metric (SI)", 240, 300, 2200, 300, {.checked = true}, &si},
      {"Checklock", Kind::Check, "Lock", 240, 600, 2200, 300, {.disabled = true}, &lock},
      {"Command1", Kind::Button, "OK", 2520, 360, 1215, 495, {.tip = "Accept"}, &go},
      {"pipelist", Kind::List, "", 120, 240, 1575, 1776, {.accessible = "Standard pipe sizes"}, &list},
  };
  kit::build(&w, rows);
  ASSERT_TRUE(frame && dia && si && lock && go && list);
  EXPECT_EQ(frame->title(), "Units");
  EXPECT_EQ(frame->geometry(), twips(240, 1440, 2655, 1095));
  EXPECT_EQ(dia->objectName(), "Txtdia");
  EXPECT_EQ(dia->text(), "0.0");
  EXPECT_EQ(dia->alignment(), Qt::AlignCenter);
  EXPECT_EQ(dia->geometry(), twips(600, 300, 1200, 315));
  EXPECT_TRUE(si->value());
  EXPECT_FALSE(lock->isEnabled());
  EXPECT_EQ(go->toolTip(), "Accept");
  EXPECT_EQ(list->accessibleName(), "Standard pipe sizes");
  // The prompt is the field's buddy and names it for a screen reader.
  auto* prompt = qobject_cast<QLabel*>(w.children().at(1));
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->buddy(), dia);
  EXPECT_EQ(dia->accessibleName(), "Dia.");
  // Made in the table's order: the tab order.
  QStringList order;
  for (QObject* c : w.children())
    if (auto* cw = qobject_cast<QWidget*>(c)) order << cw->objectName();
  EXPECT_EQ(order, (QStringList{"Frame1", "", "Txtdia", "Optsi", "Checklock", "Command1", "pipelist"}));
}

TEST(Builder, LooksAndTextSizedLabels) {
  Probe w;
  QLabel* head = nullptr;
  QLabel* note = nullptr;
  QLabel* value = nullptr;
  kit::build(&w, {
      {"Label56", Kind::Label, "Bolting", 1920, 0, 0, 0, {.bold = kit::Face::Bold, .fore = 0xFF0000, .toText = true}, &head},
      {"Label30", Kind::Label, "A long note that wraps", 9480, 4200, 2055, 855,
       {.pointSize = 7, .wrap = true, .back = 0x808080, .hidden = true}, &note},
      {"lblp", Kind::Label, "", 480, 960, 1080, 255, {.shape = QFrame::Panel, .shadow = QFrame::Sunken}, &value},
  });
  EXPECT_TRUE(head->font().bold());
  EXPECT_EQ(head->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(head->property("forecolor").toInt(), 0xFF0000);
  EXPECT_TRUE(head->property("autosize").toBool());
  EXPECT_EQ(head->pos(), QPoint(kit::twipsToPixelsX(1920), 0));
  EXPECT_EQ(head->size(), head->sizeHint());
  EXPECT_TRUE(note->wordWrap());
  EXPECT_DOUBLE_EQ(note->font().pointSizeF(), 7);
  EXPECT_TRUE(note->autoFillBackground());
  EXPECT_EQ(note->palette().color(QPalette::Window), QColor(128, 128, 128));
  EXPECT_TRUE(note->isHidden());
  EXPECT_EQ(value->frameShape(), QFrame::Panel);
  EXPECT_EQ(value->frameShadow(), QFrame::Sunken);
  EXPECT_TRUE(value->text().isEmpty());
}

TEST(Builder, OwnControlsAreAdoptedAndLinesKeepAVisibleThickness) {
  Probe w;
  auto* own = kit::adopt(new QLabel(&w), {"Shape5", Kind::Own, "", 480, 1320, 5535, 1575, {.shape = QFrame::Box}});
  EXPECT_EQ(own->objectName(), "Shape5");
  EXPECT_EQ(own->geometry(), twips(480, 1320, 5535, 1575));
  auto* line = kit::build<QFrame>(&w, {"Line1", Kind::Box, "", 0, 2760, 7800, 0, {.shape = QFrame::HLine}});
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->height(), 2);
  EXPECT_EQ(line->frameShape(), QFrame::HLine);
}

TEST(Builder, ARowSitsInTheContainerItNamesAndAWindowsOwnControlTakesItsCaption) {
  Probe w;
  kit::OptionButton* si = nullptr;
  QPushButton* own = nullptr;
  kit::build(&w, {
      {"Frame1", Kind::Frame, "Units", 240, 240, 2000, 1000},
      {"Optsi", Kind::Option, "SI", 120, 300, 1200, 255, {.in = "Frame1"}, &si},
  });
  ASSERT_NE(si, nullptr);
  EXPECT_EQ(si->parentWidget()->objectName(), "Frame1");
  EXPECT_EQ(si->geometry(), twips(120, 300, 1200, 255));
  own = kit::adopt(new QPushButton(&w), {"Command1", Kind::Own, "OK", 0, 0, 600, 300, {.sheet = "color: red;"}});
  EXPECT_EQ(own->text(), "OK");
  EXPECT_EQ(own->styleSheet(), "color: red;");
}

TEST(Builder, NamedControlsGiveTheTypedControlAndFailLoudlyOnAnUnknownName) {
  Probe w;
  kit::NamedControls names;
  names.add(kit::build(&w, {{"Textb", Kind::Field, "1", 0, 0, 500, 285}, {"Label1", Kind::Label, "", 0, 0, 0, 0}}));
  EXPECT_EQ(names.get<QLineEdit>("Textb")->text(), "1");
  EXPECT_EQ(names.find(QStringLiteral("Nothing")), nullptr);  // asking is not a failure
  EXPECT_LOUD(names.get<QLineEdit>("Texbt"), "Texbt");
  EXPECT_LOUD(names.get<QLineEdit>("Label1"), "Label1");
}

TEST(Builder, ARowListKeepsTheTextsItMakesInALoop) {
  Probe w;
  QLineEdit* cells[3] = {};
  kit::RowList rows;
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    rows.add(QStringLiteral("Label") + n, Kind::Label, QStringLiteral("Row ") + n, 120, 300.0 * i, 900, 255);
    rows.add(QStringLiteral("Text") + n, Kind::Field, "", 1080, 300.0 * i, 900, 285, {},
             QStringLiteral("Row %1 value").arg(n), &cells[i]);
  }
  const QWidgetList made = rows.build(&w);
  ASSERT_EQ(made.size(), 6);
  EXPECT_EQ(qobject_cast<QLabel*>(made[2])->text(), "Row 2");
  ASSERT_NE(cells[2], nullptr);
  EXPECT_EQ(cells[2]->objectName(), "Text3");
  EXPECT_EQ(cells[2]->accessibleName(), "Row 3 value");
  EXPECT_EQ(cells[2]->geometry(), twips(1080, 600, 900, 285));
}

TEST(ControlLookup, TheFocusGoesToTheNamedFieldAndAnUnknownNameFailsLoudly) {
  auto* w = kit::form<Probe>();
  auto* b = kit::build<QLineEdit>(w, {"Textb", Kind::Field, "", 0, 0, 500, 285});
  w->show();
  w->activateWindow();
  kit::focusControl(w, QString());  // nothing named: the focus stays
  // Once the message about the field is answered (by the tests' handler,
  // installed here too for the death test's own run of this test).
  testkit::resetMessages();
  kit::focusControl(w, QStringLiteral("Textb"));
  kit::msgBox(QStringLiteral("Fatal Error - Textb: enter a value greater than 0."));
  EXPECT_EQ(w->focusWidget(), b);
  EXPECT_LOUD(kit::focusControl(w, QStringLiteral("Textbb")), "Textbb");
}

TEST(Builder, ASlotOfAnotherClassFailsLoudly) {
  Probe w;
  QLabel* wrong = nullptr;
  EXPECT_LOUD(kit::build(&w, {"Text1", Kind::Field, "", 0, 0, 100, 100, {}, &wrong}), "Text1");
}

TEST(ControlLookup, FindsTheTypedControlAnywhereInTheWindow) {
  Probe w;
  auto* frame = kit::build<QGroupBox>(&w, {"Frame1", Kind::Frame, "", 0, 0, 1000, 1000});
  auto* box = kit::build<QLineEdit>(frame, {"Textb", Kind::Field, "12", 100, 100, 500, 285});
  EXPECT_EQ(kit::control<QLineEdit>(&w, "Textb"), box);
  EXPECT_EQ(kit::control(&w, QStringLiteral("Textb")), box);
}

TEST(ControlLookup, AMissingControlOrAnotherClassFailsLoudly) {
  Probe w;
  kit::build(&w, {{"Textb", Kind::Field, "", 0, 0, 500, 285}});
  EXPECT_LOUD(kit::control<QLineEdit>(&w, "Texbt"), "has no control \"Texbt\"");
  EXPECT_LOUD(kit::control<QLabel>(&w, "Textb"), "is a QLineEdit, not a QLabel");
}

TEST(CallProcedure, RunsTheNamedProcedureAndFailsLoudlyOnAnUnknownOne) {
  Probe w;
  EXPECT_TRUE(kit::hasProcedure(&w, "refresh"));
  kit::callProcedure(&w, "refresh");
  EXPECT_EQ(w.refreshed, 1);
  EXPECT_FALSE(kit::hasProcedure(&w, "refrehs"));
  EXPECT_LOUD(kit::callProcedure(&w, "refrehs"), "has no procedure refrehs");
}

TEST(CentreOnMenu, CentresOnTheRecordedCentreOnlyWhenTheMenuHasOne) {
  auto* w = kit::form<Probe>();
  w->resize(kit::twipsToPixelsX(3000), kit::twipsToPixelsY(1950));
  w->move(10, 20);
  EXPECT_FALSE(kit::centreOnMenu(w));  // no menu loaded
  EXPECT_EQ(w->pos(), QPoint(10, 20));
  ASSERT_NE(kit::Forms::load(QStringLiteral("formmain")), nullptr);
  kit::setMenuMailbox("horcentre", QStringLiteral(" "));
  kit::setMenuMailbox("vertcentre", QStringLiteral("6000"));
  EXPECT_FALSE(kit::centreOnMenu(w));  // no centre recorded
  EXPECT_EQ(w->pos(), QPoint(10, 20));
  kit::setMenuMailbox("horcentre", QStringLiteral("9000"));
  EXPECT_TRUE(kit::centreOnMenu(w));
  EXPECT_EQ(w->pos(), QPoint(kit::twipsToPixelsX(9000 - 1500), kit::twipsToPixelsY(6000 - 975)));
}

}  // namespace

#include "builder_test.moc"

namespace {

// What a screen reader hears: a value label by its prompt, its shown text
// (after every new caption) and its unit; a unit label by its unit; an option
// by its caption with the window's words beside it; a field by its prompt as
// the prompt reads now (the label it is labelled by); the second of two alike
// prompts named with its frame first.
TEST(BuilderHeard, EachControlAsAPersonSeesIt) {
  const auto nameOf = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
  Probe w;
  QLabel *value = nullptr, *unit = nullptr, *prompt2 = nullptr;
  kit::OptionButton* pct = nullptr;
  QLineEdit *tol = nullptr, *tol2 = nullptr, *rate = nullptr;
  kit::build(&w, {
      {"Frame1", Kind::Frame, "Pipe", 0, 0, 4000, 1500},
      {"Frame2", Kind::Frame, "Trunnion Data", 0, 1600, 4000, 1500},
      {"", Kind::Label, "Pipe Inertia Ip", 120, 240, 1500, 255, {.in = "Frame1", .prompts = "Label9"}},
      {"Label9", Kind::Label, "", 1700, 240, 1000, 255, {.in = "Frame1"}, &value},
      {"Label10", Kind::Label, "in.", 2800, 240, 500, 255, {.in = "Frame1", .accessible = "Pipe Inertia unit"}, &unit},
      {"Option1", Kind::Option, "%", 120, 600, 600, 255, {.in = "Frame1", .accessible = "Tolerance in percent"}, &pct},
      {"", Kind::Label, "Mill Tolerance:", 120, 900, 1500, 255, {.in = "Frame1", .prompts = "tolin"}},
      {"tolin", Kind::Field, "", 1700, 900, 1000, 285, {.in = "Frame1"}, &tol},
      {"Label20", Kind::Label, "Mill Tolerance:", 120, 240, 1500, 255, {.in = "Frame2", .prompts = "tol2in"}, &prompt2},
      {"tol2in", Kind::Field, "", 1700, 240, 1000, 285, {.in = "Frame2"}, &tol2},
      {"Label21", Kind::Label, "Rate && &flow:", 120, 600, 1500, 255, {.in = "Frame2", .prompts = "ratein"}},
      {"ratein", Kind::Field, "", 1700, 600, 1000, 285, {.in = "Frame2"}, &rate},
  });
  ASSERT_TRUE(value && unit && pct && tol && tol2 && rate && prompt2);
  // Blank until a run fills it: it says nothing yet.
  EXPECT_EQ(kit::heardText(value), "");
  kit::CaptionSheet sheet;
  sheet.set(QStringLiteral("probe"), QStringLiteral("Label9"), QStringLiteral("731.94"));
  kit::applyCaptions(&w, sheet);
  // The unit shown beside it is part of what it is.
  EXPECT_EQ(kit::heardText(value), "Pipe Inertia Ip 731.94 in.");
  // The unit is part of the value: heard as it shows, without the window's words for the label.
  EXPECT_EQ(kit::heardText(unit), "in.");
  EXPECT_EQ(kit::heardText(pct), "% Tolerance in percent");
  EXPECT_EQ(kit::heardText(tol), "Mill Tolerance:");
  // Heard by its prompt as the frame is entered; named apart from the first.
  EXPECT_EQ(kit::heardText(tol2), "Mill Tolerance:");
  EXPECT_EQ(nameOf(tol2), "Trunnion Data Mill Tolerance:");
  // A prompt the window re-captions renames its field.
  sheet.set(QStringLiteral("probe"), QStringLiteral("Label20"), QStringLiteral("Quality Factor E:"));
  kit::applyCaptions(&w, sheet);
  EXPECT_EQ(kit::heardText(tol2), "Quality Factor E:");
  EXPECT_EQ(nameOf(tol2), "Quality Factor E:");
  EXPECT_EQ(kit::heardText(rate), "Rate & flow:");
  // A name the window gave a field itself is never replaced by its prompt.
  rate->setAccessibleName(QStringLiteral("Flow rate"));
  kit::settleAccessibleNames(&w);
  EXPECT_EQ(nameOf(rate), "Flow rate");
}

}  // namespace
