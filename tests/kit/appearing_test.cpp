// What a screen reader running before Execute is told as a window shows its
// results in place (kit/ui/appearing.h): every control shown is reached by a
// reader that met it hidden (one that caches, as Orca does through
// libatspi); a note or verdict is said once as it appears, the verdicts
// first; a label's new name is told only to a reader that holds the old one.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kit/captionsheet.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

using kit::Kind;

constexpr const char* kVerdict = "Loads are acceptable.";

// A window that shows its results in place: Execute writes the results
// frame, the verdict (in two places) and the note typed in "note" (none when
// blank) through a caption sheet, as the modules' windows do; Edit hides
// them again.
class ResultsInPlace : public kit::Form {
 public:
  static constexpr const char* kName = "resultsinplace";
  ResultsInPlace() : kit::Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Results in place"));
    resize(640, 360);
    kit::build(this, {
        {"note", Kind::Field, "", 120, 120, 3600, 300, {.accessible = "Note"}, &note},
        {"Execute", Kind::Button, "Execute", 4000, 120, 1200, 360, {}, &execute},
        {"Edit", Kind::Button, "Edit", 5400, 120, 1200, 360, {}, &edit},
        {"Lblnote", Kind::Label, "", 120, 600, 7000, 255, {.fore = kit::kRed, .hidden = true}},
        {"Frameres", Kind::Frame, "Calculated Results", 120, 1000, 5000, 1500, {.hidden = true}},
        {"Label1", Kind::Label, "Force F1 =", 120, 300, 1200, 255, {.in = "Frameres"}},
        {"LblF1", Kind::Label, "", 1400, 300, 1000, 255, {.in = "Frameres"}},
        {"Label2", Kind::Label, "N.", 2500, 300, 400, 255, {.in = "Frameres"}},
        {"Lblverdict", Kind::Label, "", 120, 2700, 5000, 255, {.hidden = true}},
        {"Lblcopy", Kind::Label, "", 120, 3000, 5000, 255, {.hidden = true}},
    });
    kit::tellAsItAppears(kit::control<QLabel>(this, "Lblnote"));
    for (const char* v : {"Lblverdict", "Lblcopy"})
      kit::tellAsItAppears(kit::control<QLabel>(this, v), kit::Told::Verdict);
    connect(execute, &QPushButton::clicked, this, [this] { run(); });
    connect(edit, &QPushButton::clicked, this, [this] { showResults(false); });
  }
  QLineEdit* note = nullptr;
  QPushButton* execute = nullptr;
  QPushButton* edit = nullptr;

 private:
  void run() {
    kit::CaptionSheet s;
    s.set(kName, QStringLiteral("LblF1"), QStringLiteral(" 118.71"));
    s.set(kName, QStringLiteral("Lblnote"), note->text());
    s.show(kName, QStringLiteral("Lblnote"), !note->text().isEmpty());
    for (const char* v : {"Lblverdict", "Lblcopy"}) s.set(kName, QString::fromLatin1(v), QString::fromLatin1(kVerdict));
    kit::applyCaptions(this, s);
    showResults(true);
  }
  void showResults(bool on) {
    kit::CaptionSheet s;
    for (const char* c : {"Frameres", "Lblverdict", "Lblcopy"}) s.show(kName, QString::fromLatin1(c), on);
    if (!on) s.hide(kName, QStringLiteral("Lblnote"));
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

// Each step as a user takes it, and what the reader is told: a note and the
// verdict said in one breath as they appear, the verdict first though the
// note stands above it and shows twice; nothing for what shows already;
// a note's new words; everything again once an edit hid it.
TEST_F(Appearing, NotesAndVerdictsAreSaidOnceAsTheyAppearVerdictFirst) {
  const QString note = QStringLiteral("Re above Fig. 7.28: its expression taken at this Re.");
  const QString other = QStringLiteral("k/b below Fig. 7.28: k/b = 1e-5 used.");
  struct Step {
    const char* what;
    QString typed;
    bool edit;
    QStringList told;
  };
  const Step steps[] = {
      {"first run with a note", note, false, {QString::fromLatin1(kVerdict) + QLatin1Char(' ') + note}},
      {"the same run again", note, false, {}},
      {"another note, the verdict unchanged", other, false, {other}},
      {"a run without a note", QString(), false, {}},
      {"the note back", other, false, {other}},
      {"an edit hides all", QString(), true, {}},
      {"the next run, no note", QString(), false, {QString::fromLatin1(kVerdict)}},
  };
  testkit::ScreenReader reader(w);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.edit) {
      testkit::click(w->edit);
    } else {
      testkit::type(w->note, s.typed);
      testkit::click(w->execute);
    }
    EXPECT_EQ(reader.told(), s.told);
  }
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

}  // namespace
