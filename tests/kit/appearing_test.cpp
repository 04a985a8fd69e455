// What a screen reader running before Execute is told as a window shows its
// results in place (kit/ui/appearing.h): every control shown is reached by a
// reader that met it hidden (one that caches, as Orca does through
// libatspi); a note or verdict is said as it appears and at each run, once,
// the failing verdicts first; a label's new name is told only to a reader
// that holds the old one.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "kit/captionsheet.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

using kit::Kind;

constexpr const char* kVerdict = "Loads are acceptable.";
constexpr const char* kFailing = "Overstressed points: highlighted.";

// A window that shows its results in place: Execute writes the results
// frame, the verdict (in two places), the points over their allowable when
// "Fails" is checked (a failing verdict in red, under its prompt, below the
// verdict) and the note typed in "note" (none when blank, above them all)
// through a caption sheet, as the modules' windows do; once it has drawn
// them it writes them again, as a window that checks its results as it is
// activated does. Edit hides them.
class ResultsInPlace : public kit::Form {
 public:
  static constexpr const char* kName = "resultsinplace";
  ResultsInPlace() : kit::Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Results in place"));
    resize(640, 400);
    kit::build(this, {
        {"note", Kind::Field, "", 120, 120, 3600, 300, {.accessible = "Note"}, &note},
        {"Execute", Kind::Button, "Execute", 4000, 120, 1200, 360, {}, &execute},
        {"Edit", Kind::Button, "Edit", 5400, 120, 1200, 360, {}, &edit},
        {"Fails", Kind::Check, "Fails", 6800, 120, 1200, 360, {}, &fails},
        {"Lblnote", Kind::Label, "", 120, 600, 7000, 255, {.fore = kit::kRed, .hidden = true}},
        {"Frameres", Kind::Frame, "Calculated Results", 120, 1000, 5000, 1500, {.hidden = true}},
        {"Label1", Kind::Label, "Force F1 =", 120, 300, 1200, 255, {.in = "Frameres"}},
        {"LblF1", Kind::Label, "", 1400, 300, 1000, 255, {.in = "Frameres"}},
        {"Label2", Kind::Label, "N.", 2500, 300, 400, 255, {.in = "Frameres"}},
        {"Lblverdict", Kind::Label, "", 120, 2700, 5000, 255, {.hidden = true}},
        {"Lblcopy", Kind::Label, "", 120, 3000, 5000, 255, {.hidden = true}},
        {"Label3", Kind::Label, "Overstressed points:", 120, 3300, 1800, 255, {.prompts = "Lblpoints", .hidden = true}},
        {"Lblpoints", Kind::Label, "", 2000, 3300, 1500, 255, {.hidden = true}},
    });
    kit::tellAsItAppears(kit::control<QLabel>(this, "Lblnote"));
    for (const char* v : {"Lblverdict", "Lblcopy", "Lblpoints"})
      kit::tellAsItAppears(kit::control<QLabel>(this, v), kit::Told::Verdict);
    connect(execute, &QPushButton::clicked, this, [this] {
      run();
      QTimer::singleShot(0, this, [this] {
        repaint();
        QTimer::singleShot(0, this, [this] { run(); });
      });
    });
    connect(edit, &QPushButton::clicked, this, [this] { showResults(false); });
  }
  QLineEdit* note = nullptr;
  QPushButton* execute = nullptr;
  QPushButton* edit = nullptr;
  kit::CheckBox* fails = nullptr;

 private:
  void run() {
    kit::CaptionSheet s;
    s.set(kName, QStringLiteral("LblF1"), QStringLiteral(" 118.71"));
    s.set(kName, QStringLiteral("Lblnote"), note->text());
    s.show(kName, QStringLiteral("Lblnote"), !note->text().isEmpty());
    for (const char* v : {"Lblverdict", "Lblcopy"}) s.set(kName, QString::fromLatin1(v), QString::fromLatin1(kVerdict));
    s.set(kName, QStringLiteral("Lblpoints"), QStringLiteral("highlighted."));
    s.color(kName, QStringLiteral("Lblpoints"), kit::kRed);
    for (const char* p : {"Label3", "Lblpoints"}) s.show(kName, QString::fromLatin1(p), fails->isChecked());
    kit::applyCaptions(this, s);
    showResults(true);
  }
  void showResults(bool on) {
    kit::CaptionSheet s;
    for (const char* c : {"Frameres", "Lblverdict", "Lblcopy"}) s.show(kName, QString::fromLatin1(c), on);
    if (!on) s.hide(kName, {"Lblnote", "Label3", "Lblpoints"});
    kit::applyCaptions(this, s);
  }
};

class Appearing : public testing::Test {
 protected:
  void SetUp() override {
    w = kit::form<ResultsInPlace>();
    w->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  ResultsInPlace* w = nullptr;
};

// A reader that walked the window before Execute met the results frame and
// everything in it hidden; it reaches them once Execute shows them, and again
// after an edit hid them and the next Execute showed them.
TEST_F(Appearing, AReaderThatMetTheResultsHiddenReachesThemShown) {
  testkit::ScreenReader reader(w);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    testkit::click(w->execute);
    ASSERT_TRUE(kit::control<QWidget>(w, "LblF1")->isVisible());
    EXPECT_TRUE(reader.unreached().isEmpty()) << reader.unreached().join(QLatin1Char('\n')).toStdString();
    testkit::click(w->edit);
  }
}

// Each step as a user takes it, and what the reader is told: what the run
// shows said in one breath, once though the run draws it twice, the failing
// verdict (with its prompt) first, then the verdict shown in two places,
// then the note that stands above them all; each Execute says its verdicts
// and notes again, though unchanged; nothing for an edit that hides them.
TEST_F(Appearing, NotesAndVerdictsAreSaidOncePerRunFailingVerdictFirst) {
  const QString verdict = QString::fromLatin1(kVerdict), failing = QString::fromLatin1(kFailing);
  const QString note = QStringLiteral("Re above Fig. 7.28: its expression taken at this Re.");
  const QString other = QStringLiteral("k/b below Fig. 7.28: k/b = 1e-5 used.");
  struct Step {
    const char* what;
    QString typed;
    bool fails, edit;
    QStringList told;
  };
  auto breath = [](const QStringList& words) { return QStringList{words.join(QLatin1Char(' '))}; };
  const Step steps[] = {
      {"first run with a note", note, false, false, breath({verdict, note})},
      {"the same run again", note, false, false, breath({verdict, note})},
      {"another note", other, false, false, breath({verdict, other})},
      {"a run without a note", QString(), false, false, breath({verdict})},
      {"points over their allowable", other, true, false, breath({failing, verdict, other})},
      {"an edit hides all", QString(), false, true, {}},
      {"the next run, nothing failing", QString(), false, false, breath({verdict})},
  };
  testkit::ScreenReader reader(w);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.edit) {
      testkit::click(w->edit);
    } else {
      testkit::type(w->note, s.typed);
      if (w->fails->isChecked() != s.fails) testkit::click(w->fails);
      testkit::click(w->execute);
    }
    EXPECT_EQ(reader.told(), s.told);
  }
}

// A verdict the run copies into a window that draws later than the one
// Execute was pressed in (a results window opening on a display is drawn
// once the display exposes it, after the run) is said once for the click;
// the next Execute says it again, once.
TEST_F(Appearing, AVerdictCopiedIntoAWindowDrawnLaterIsSaidOncePerClick) {
  const QString verdict = QString::fromLatin1(kVerdict);
  QWidget later;
  later.resize(400, 100);
  auto* copy = new QLabel(&later);
  copy->setGeometry(10, 10, 300, 20);
  kit::tellAsItAppears(copy, kit::Told::Verdict);
  testkit::ScreenReader reader(w);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    later.hide();
    testkit::click(w->execute);
    EXPECT_EQ(reader.told(), QStringList{verdict});
    copy->setText(verdict);
    kit::sayAgainWhenDrawn(copy);
    later.show();
    EXPECT_TRUE(reader.told().isEmpty());
  }
}

// What else a run changes is told once, as a person sees it change, to a
// reader on the bus that has read the whole window: the results frame told
// as it shows, and not each label in it; nothing of the points over their
// allowable, which stay hidden; a name only where it reads otherwise. The
// same run again tells nothing but its verdict.
TEST_F(Appearing, ARunTellsWhatShowsChangedOnce) {
  testkit::BusListener bus;
  bus.review(w);
  bus.take();
  testkit::click(w->execute);
  std::vector<testkit::BusListener::Signal> sent = bus.take();
  const QString first = testkit::BusListener::summary(sent);
  EXPECT_TRUE(first.contains(QStringLiteral("ObjectShow resultsinplace/Frameres x1"))) << first.toStdString();
  for (const char* inside : {"LblF1", "Label1", "Label2", "Lblpoints", "Label3"})
    EXPECT_FALSE(first.contains(QLatin1Char('/') + QLatin1String(inside) + QLatin1Char(' '))) << inside << '\n'
                                                                                               << first.toStdString();
  for (const QString& line : first.split(QLatin1Char('\n')))
    EXPECT_TRUE(line.endsWith(QLatin1String(" x1")) || line.startsWith(QLatin1String("Focus"))) << line.toStdString();
  testkit::expectFewEvents(sent, QString::fromLatin1(kVerdict));
  bus.review(w);
  testkit::click(w->execute);
  sent = bus.take();
  EXPECT_EQ(testkit::BusListener::summary(sent).toStdString(), "ObjectShow resultsinplace/resultsinplace/kit_teller x1");
}

// Nothing is said while no reader listens, and a reader that comes later
// hears what appears from then on.
TEST_F(Appearing, NothingIsSaidToNoReader) {
  testkit::type(w->note, QStringLiteral("A note."));
  testkit::click(w->execute);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  testkit::ScreenReader reader(w);
  EXPECT_TRUE(reader.told().isEmpty());
  testkit::click(w->edit);
  testkit::click(w->execute);
  EXPECT_EQ(reader.told(), QStringList{QString::fromLatin1(kVerdict) + QStringLiteral(" A note.")});
}

// A caption written beside a value changes what the value is heard as: the
// reader that was given the value's name is told, once; a label it never
// read, and one whose name reads as before, are not.
TEST_F(Appearing, ANewNameIsToldOnlyToAReaderHoldingTheOld) {
  testkit::click(w->execute);
  testkit::ScreenReader reader(w);
  for (const char* heard : {"LblF1", "Label2"}) kit::heardText(kit::control<QWidget>(w, heard));
  kit::CaptionSheet s;
  s.set(ResultsInPlace::kName, QStringLiteral("Label1"), QStringLiteral("Force F2 ="));
  kit::applyCaptions(w, s);
  EXPECT_EQ(reader.renamed(), QStringList{QStringLiteral("LblF1")});
  // Told once: the reader holds no name until it asks again.
  s.set(ResultsInPlace::kName, QStringLiteral("Label1"), QStringLiteral("Force F3 ="));
  kit::applyCaptions(w, s);
  EXPECT_TRUE(reader.renamed().isEmpty());
}

// A window that looks a value up in place, as Thermal Expansion does: each
// edit of the temperature clears the result back to "0.0" through the
// cleared caption sheet, Execute writes the value.
class LookupInPlace : public kit::Form {
 public:
  static constexpr const char* kName = "lookupinplace";
  LookupInPlace() : kit::Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Lookup in place"));
    resize(640, 200);
    kit::build(this, {
        {"Label1", Kind::Label, "Design Temperature", 120, 120, 2000, 300, {.prompts = "temp"}},
        {"temp", Kind::Field, "", 2200, 120, 1200, 300, {}, &temp},
        {"Label2", Kind::Label, "Lin. Thermal Expansion", 120, 600, 2000, 300, {.prompts = "result"}},
        {"result", Kind::Label, "", 2200, 600, 1200, 300, {}, &result},
        {"Label3", Kind::Label, "mm. per mm.", 3500, 600, 1500, 300, {}},
        {"Execute", Kind::Button, "Execute", 2200, 1100, 1200, 400, {}, &execute},
    });
    kit::tellAsItAppears(result);
    const auto write = [this](const QString& value) {
      kit::CaptionSheet s;
      s.set(kName, QStringLiteral("result"), value);
      kit::applyCaptions(this, s);
    };
    write(QStringLiteral("0.0"));
    connect(temp, &QLineEdit::textChanged, this, [write] { write(QStringLiteral("0.0")); });
    connect(execute, &QPushButton::clicked, this, [write] { write(QStringLiteral("1.25")); });
  }
  QLineEdit* temp = nullptr;
  QLabel* result = nullptr;
  QPushButton* execute = nullptr;
};

// A result an edit clears ("0.0", written at each key) is not told, before
// the first Execute or after one; each Execute tells the value, though it
// reads as before.
TEST(AppearingCleared, AResultAKeyClearsIsNotToldEachExecuteIs) {
  auto* w = kit::form<LookupInPlace>();
  w->show();
  QApplication::processEvents();
  const QStringList value{QStringLiteral("Lin. Thermal Expansion 1.25 mm. per mm.")};
  struct Step {
    const char* what;
    const char* typed;  // nullptr: Execute clicked
    QStringList told;
  };
  const Step steps[] = {
      {"keys before any Execute", "350", {}},
      {"Execute", nullptr, value},
      {"a key after it", "0", {}},
      {"Execute again", nullptr, value},
      {"a key clearing the field", "\b", {}},
      {"the same value run again", nullptr, value},
  };
  testkit::ScreenReader reader(w);
  // What the window showed as it opened is not the keys'.
  reader.told();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (!s.typed) {
      testkit::click(w->execute);
    } else {
      w->temp->setFocus();
      if (QByteArray(s.typed) == "\\b") QTest::keyClick(w->temp, Qt::Key_Backspace);
      else QTest::keyClicks(w->temp, QString::fromLatin1(s.typed));
      w->update();
    }
    EXPECT_EQ(reader.told().join(QLatin1Char('|')).toStdString(), s.told.join(QLatin1Char('|')).toStdString());
  }
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

// A window made inactive with no other of the program active, and made
// active again (an X server's focus handed away and back by a window
// manager as a window closes, which Qt takes as a deactivation when the
// focus comes back late) is told neither, so a reader does not say its name
// again; a switch from one window to another is told as Qt tells it, and a
// window left for another program is told inactive once the activation that
// would undo it has not come.
TEST(AppearingActivation, AWindowHandedAwayAndBackIsToldNeither) {
  kit::tellWhatAppears();
  QWidget first, second;
  first.setObjectName(QStringLiteral("first"));
  second.setObjectName(QStringLiteral("second"));
  for (QWidget* w : {&first, &second}) {
    w->resize(300, 100);
    w->show();
  }
  testkit::BusListener bus;
  testkit::focusWindowAsTheSystemDoes(&second);
  bus.take();
  // The activations told since the last call, "window+" or "window-" each.
  const auto told = [&bus] {
    QStringList out;
    const std::vector<testkit::BusListener::Signal> sent = bus.take();
    for (const testkit::BusListener::Signal& s : sent)
      if (s.type == QAccessible::StateChanged && s.object.section(QLatin1Char('/'), 0, 0) == s.object.section(QLatin1Char('/'), -1))
        out << s.object.section(QLatin1Char('/'), 0, 0) + (qobject_cast<QWidget*>(s.source) && static_cast<QWidget*>(s.source.data())->isActiveWindow() ? "+" : "-");
    out.sort();
    return out;
  };
  struct Step {
    const char* what;
    QWidget* through;  // made active first (nullptr: none is)
    QWidget* to;
    QStringList told;
  };
  const Step steps[] = {
      {"handed away and back", nullptr, &second, {}},
      {"to the other window", &first, &first, {QStringLiteral("first+"), QStringLiteral("second-")}},
      {"to the other through none", nullptr, &second, {QStringLiteral("first-"), QStringLiteral("second+")}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    testkit::focusWindowAsTheSystemDoes(s.through);
    QApplication::processEvents();
    testkit::focusWindowAsTheSystemDoes(s.to);
    EXPECT_EQ(told().join(QLatin1Char(' ')).toStdString(), s.told.join(QLatin1Char(' ')).toStdString());
  }
  testkit::focusWindowAsTheSystemDoes(nullptr);
  QStringList away;
  EXPECT_TRUE(QTest::qWaitFor([&] { return !(away += told()).isEmpty(); }));
  EXPECT_EQ(away.join(QLatin1Char(' ')).toStdString(), "second-");
}

// A label a user can select text in (a message box's text) lays its text
// out anew in its text control, each time telling a reader the whole text
// deleted and inserted (a box's message was told six times as it opened):
// its words are told by its name alone, once, to a reader holding the old.
TEST(AppearingSelectable, ALabelsTextIsToldByItsNameNeverAsTextChanges) {
  // As every window of the program has them, whichever test ran first.
  kit::describeValuesToScreenReaders();
  kit::tellWhatAppears();
  QWidget window;
  window.setObjectName(QStringLiteral("message"));
  window.resize(400, 100);
  auto* text = new QLabel(QStringLiteral("Fatal Error - value out of range."), &window);
  text->setObjectName(QStringLiteral("text"));
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text->setGeometry(10, 10, 380, 20);
  window.show();
  QApplication::processEvents();
  testkit::BusListener bus;
  bus.review(&window);
  bus.take();
  text->setText(QStringLiteral("Fatal Error - Parent Pipe Outside dia. Dp: enter a value greater than 0."));
  text->setFont(QFont(text->font().family(), text->font().pointSize() + 1));
  text->resize(300, 40);
  EXPECT_EQ(testkit::BusListener::summary(bus.take()).toStdString(), "NameChanged message/text x1");
}

}  // namespace

// A window whose input frame a choice rebuilds in place, as a component
// chosen does: "Blind" renames the captions, empties the fields, greys one
// with its unit and hides a row; "Mitre" puts them back.
class SwappedInPlace : public kit::Form {
 public:
  static constexpr const char* kName = "swappedinplace";
  SwappedInPlace() : kit::Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Swapped in place"));
    resize(640, 400);
    kit::build(this, {
        {"Cmdblind", Kind::Button, "Blind", 120, 120, 1200, 360, {}, &blind},
        {"Cmdmitre", Kind::Button, "Mitre", 1400, 120, 1200, 360, {}, &mitre},
        {"Frameinput", Kind::Frame, "Input Data", 120, 600, 5000, 1800, {}, &frame},
        {"Label1", Kind::Label, "Outside Dia.   D:", 120, 300, 1800, 255, {.in = "Frameinput"}},
        {"dhin", Kind::Field, "", 2000, 300, 1000, 285, {.in = "Frameinput"}},
        {"Label2", Kind::Label, "mm.", 3100, 300, 600, 255, {.in = "Frameinput"}},
        {"Label3", Kind::Label, "Bend Radius   R1:", 120, 700, 1800, 255, {.in = "Frameinput"}},
        {"bradin", Kind::Field, "", 2000, 700, 1000, 285, {.in = "Frameinput"}},
        {"Label4", Kind::Label, "Pressure   P:", 120, 1100, 1800, 255, {.in = "Frameinput"}},
        {"pin", Kind::Field, "", 2000, 1100, 1000, 285, {.in = "Frameinput"}},
    });
    connect(blind, &QPushButton::clicked, this, [this] { choose(true); });
    connect(mitre, &QPushButton::clicked, this, [this] { choose(false); });
  }
  QPushButton* blind = nullptr;
  QPushButton* mitre = nullptr;
  QGroupBox* frame = nullptr;

 private:
  void choose(bool isBlind) {
    kit::control<QLabel>(this, "Label1")->setText(isBlind ? QStringLiteral("Gasket Dia.   Dg:") : QStringLiteral("Outside Dia.   D:"));
    kit::control<QLabel>(this, "Label4")->setText(isBlind ? QStringLiteral("Design Pressure   P:") : QStringLiteral("Pressure   P:"));
    for (const char* f : {"dhin", "bradin", "pin"}) kit::control<QLineEdit>(this, f)->clear();
    for (const char* g : {"dhin", "Label2"}) kit::control<QWidget>(this, g)->setEnabled(!isBlind);
    for (const char* h : {"Label3", "bradin"}) kit::control<QWidget>(this, h)->setVisible(!isBlind);
  }
};

// The frame a click rebuilt is told once, as a frame that shows is, and not
// each caption, field and state in it; the reader that had read the window
// reaches the new captions, greyed where they show greyed, and holds nothing
// of the old: each control inside is a new object to it.
TEST(AppearingSwapped, AFrameRebuiltInPlaceIsToldOnceWithAllInsideNew) {
  auto* w = kit::form<SwappedInPlace>();
  w->show();
  QApplication::processEvents();
  testkit::BusListener bus;
  for (const char* typed : {"dhin", "bradin", "pin"}) testkit::type(kit::control<QLineEdit>(w, typed), QStringLiteral("610"));
  testkit::click(w->mitre);
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(w->frame);
  std::vector<QAccessible::Id> before;
  for (int i = 0; i < frame->childCount(); ++i) before.push_back(QAccessible::uniqueId(frame->child(i)));
  bus.review(w);
  bus.take();
  testkit::click(w->blind);
  const std::vector<testkit::BusListener::Signal> sent = bus.take();
  const QString summary = testkit::BusListener::summary(sent);
  for (const QString& line : summary.split(QLatin1Char('\n')))
    EXPECT_TRUE(line == QLatin1String("ObjectShow swappedinplace/Frameinput x1") || line.startsWith(QLatin1String("Focus")) ||
                line.startsWith(QLatin1String("StateChanged swappedinplace/Cmd")))
        << summary.toStdString();
  EXPECT_TRUE(summary.contains(QLatin1String("ObjectShow swappedinplace/Frameinput x1"))) << summary.toStdString();
  testkit::expectFewEvents(sent);
  // Read afresh: the new captions, the greyed field and unit, no hidden row.
  frame = QAccessible::queryAccessibleInterface(w->frame);
  QStringList names;
  for (int i = 0; i < frame->childCount(); ++i) {
    QAccessibleInterface* c = frame->child(i);
    EXPECT_EQ(std::count(before.begin(), before.end(), QAccessible::uniqueId(c)), 0) << c->text(QAccessible::Name).toStdString();
    if (c->state().invisible) continue;
    names << c->text(QAccessible::Name) + (c->state().disabled ? QStringLiteral(" (greyed)") : QString());
  }
  EXPECT_TRUE(names.contains(QStringLiteral("Gasket Dia. Dg:"))) << names.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(names.contains(QStringLiteral("mm. (greyed)"))) << names.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(names.join(QLatin1Char('|')).contains(QLatin1String("Outside Dia"))) << names.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(names.join(QLatin1Char('|')).contains(QLatin1String("Bend Radius"))) << names.join(QLatin1Char('|')).toStdString();
  // A click that changes nothing in it tells nothing of it.
  bus.review(w);
  testkit::click(w->blind);
  EXPECT_FALSE(testkit::BusListener::summary(bus.take()).contains(QLatin1String("Frameinput")));
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}
