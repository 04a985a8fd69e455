// The user's factor answers for the A on view only, and a units switch
// never relabels a number: each figure against a hand value
// (hand/user_factor_wait.py) or the program's own direct run.
#include <functional>
#include <string>

#include "datafiles/record.h"
#include "external_window_fixture.h"

namespace {

class ExternalWait : public ExternalWindow {
 protected:
  void TearDown() override {
    testkit::resetMessages();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  // English, Do 46, t 0.5, E 27.6, 440 deg F, user factors: Calculate, which
  // shows A and asks for B.
  void pipeAskingForB(const char* length) {
    open("eng");
    choose("Optuserab");
    typeAll({{"Text1", "46"}, {"Text3", "0.5"}, {"ca", "0"}, {"tol", "0"}, {"Text2", length}, {"Text6", "27.6"},
             {"Text5", "440"}, {"Text13", "SA-516 70"}});
    click("Command1");
  }
  bool waiting() const { return shown("Frame9") && shown("Continue"); }
  // A shown for a length, and Pa from B, in a window of their own.
  QString directA(const char* length) {
    pipeAskingForB(length);
    const QString a = text("Text9");
    TearDown();
    return a;
  }
  QString directPa(const char* length, const char* b) {
    pipeAskingForB(length);
    type("Text10", QString::fromLatin1(b));
    click("Continue");
    const QString pa = lbl("Label106");
    TearDown();
    return pa;
  }
};

// B typed for the A of L 46; L then changed to 222.9375: the wait ends, and
// the changed design is worked on its own A and the chart's B for it.
TEST_F(ExternalWait, ALengthChangedAfterBWasTypedEndsTheWait) {
  EXPECT_EQ(directPa("46", "11597.82"), "168.084");  // hand: 4 B / (3 Do/t)
  const QString changedA = directA("222.9375");
  pipeAskingForB("46");
  ASSERT_TRUE(waiting());
  ASSERT_EQ(text("Text9"), ".152e-2");
  ASSERT_NE(changedA, text("Text9"));
  type("Text10", "11597.82");
  type("Text2", "222.9375");
  EXPECT_FALSE(waiting());
  EXPECT_EQ(text("Text9"), "");
  EXPECT_EQ(text("Text10"), "");
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_FALSE(enabled("printbutton"));
  click("Command1");
  ASSERT_TRUE(waiting());
  EXPECT_EQ(text("Text9"), changedA);
  type("Text10", "3802.29");
  click("Continue");
  EXPECT_EQ(lbl("Label106"), "55.106");  // hand: 4 B / (3 Do/t)
  EXPECT_TRUE(enabled("printbutton"));
}

// Every input change during the wait ends it; the factor awaited and the
// name printed beside it are typed during it and keep it.
TEST_F(ExternalWait, EveryInputChangeEndsTheWaitButTheFactorsOwn) {
  struct Change {
    const char* name;
    std::function<void()> make;
    bool ends;
  };
  const Change changes[] = {
      {"Do", [this] { type("Text1", "48"); }, true},
      {"t", [this] { type("Text3", "0.625"); }, true},
      {"ca", [this] { type("ca", "0.0625"); }, true},
      {"tol", [this] { type("tol", "0.03"); }, true},
      {"L", [this] { type("Text2", "222.9375"); }, true},
      {"E", [this] { type("Text6", "28.3"); }, true},
      {"T", [this] { type("Text5", "300"); }, true},
      {"the stiffener", [this] { choose("Optstandard"); }, true},
      {"the data source", [this] { choose("Optstdab"); }, true},
      {"the units", [this] { choose("Optsi"); }, true},
      {"Factor B", [this] { type("Text10", "12000"); }, false},
      {"the factors' name", [this] { type("Text13", "SA-106 B"); }, false},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    pipeAskingForB("46");
    ASSERT_TRUE(waiting());
    c.make();
    EXPECT_EQ(waiting(), !c.ends);
    if (c.ends) {
      EXPECT_EQ(text("Text9"), "");
      EXPECT_EQ(text("Text10"), "");
    } else {
      EXPECT_EQ(text("Text9"), ".152e-2");
    }
    TearDown();
  }
}

// A tube of D/t under 10 (Do 1, t 0.109 in.) waits for B with the two
// stresses that D/t asks for shown beside it: typing them, as the wait asks,
// keeps it, its A and the B typed.
TEST_F(ExternalWait, TheStressesADtUnder10AsksForKeepTheWait) {
  open("eng");
  choose("Optuserab");
  typeAll({{"Text1", "1"}, {"Text3", "0.109"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "222.9375"}, {"Text6", "27.6"},
           {"Text5", "500"}, {"Text13", "SA-106 B"}});
  click("Command1");
  ASSERT_TRUE(waiting());
  ASSERT_TRUE(shown("Frame1"));
  const QString a = text("Text9");
  ASSERT_NE(a, "");
  type("Text10", "12000");
  type("Text7", "16000");
  type("Text8", "30000");
  EXPECT_TRUE(waiting());
  EXPECT_EQ(text("Text9"), a);
  EXPECT_EQ(text("Text10"), "12000");
}

// A units switch converts every number between the units its caption shows
// under each system, Custom's mix included (mm, bar and MPa with 10^6 psi and
// deg F): 508 mm never stands as 508 in., nor -20 deg C as -20 deg F; back in
// SI each box shows the value typed. The unit table has no factor for a
// moment of inertia: the stiffener's is emptied with the word. A file written in SI reads back in SI,
// whatever the window showed before.
TEST_F(ExternalWait, AUnitsSwitchConvertsEveryNumberUnderEachSystem) {
  open("si");
  choose("Optstandard");
  typeAll({{"Text1", "508"}, {"Text3", "9.53"}, {"ca", "1.5"}, {"tol", "0.8"}, {"Text2", "3000"}, {"Text6", "195"},
           {"Text5", "-20"}, {"extpresin", "1.01"}, {"useri", "4.5e6"}, {"usera", "2500"}, {"usery", "60"},
           {"userx", "12"}});
  const datafiles::Record& rec = *datafiles::findRecord(QStringLiteral("exp"));
  const QString path = testkit::tempDir() + QStringLiteral("/si.exp");
  ASSERT_TRUE(datafiles::saveRecord(rec, path).ok);
  // 25.4 mm/in., 145.038 psi/MPa, 14.5038 psi/bar, F = 1.8 C + 32.
  struct Shown {
    const char* units;
    std::vector<std::pair<const char*, const char*>> boxes;
  };
  const Shown shown[] = {
      {"Opteng", {{"Text1", "20"}, {"Text3", "0.375197"}, {"ca", "0.0590551"},
                  {"tol", "0.0314961"}, {"Text2", "118.11"}, {"Text6", "0.0282824"},
                  {"Text5", "-4"}, {"extpresin", "14.6488"}, {"useri", ""},
                  {"usera", "3.87501"}, {"usery", "2.3622"}, {"userx", "0.472441"}}},
      {"Optcus", {{"Text1", "508"}, {"Text3", "9.53"}, {"Text2", "3000"}, {"Text6", "0.0282824"}, {"Text5", "-4"},
                  {"extpresin", "1.01"}, {"usera", "2500"}}},
      {"Optsi", {{"Text1", "508"}, {"Text6", "195"}, {"Text5", "-20"}, {"extpresin", "1.01"}, {"userx", "12"}}},
  };
  for (const Shown& at : shown) {
    SCOPED_TRACE(at.units);
    testkit::resetMessages();
    choose(at.units);
    for (auto [f, v] : at.boxes) EXPECT_EQ(text(f), v) << f;
    const bool inertiaTyped = at.units == std::string("Opteng");
    ASSERT_EQ(testkit::messages().size(), inertiaTyped ? 1u : 0u);
    if (inertiaTyped) EXPECT_TRUE(testkit::messages()[0].text.startsWith("The units are now English."));
  }
  EXPECT_EQ(lbl("Label38"), "mm.");
  choose("Opteng");
  EXPECT_EQ(lbl("Label38"), "in.");
  ASSERT_EQ(datafiles::loadRecord(rec, path), QString());
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_TRUE(chosen("Optstandard"));
  EXPECT_EQ(lbl("Label38"), "mm.");
  for (auto [f, v] : {std::pair{"Text1", "508"}, {"Text5", "-20"}, {"Text2", "3000"}, {"extpresin", "1.01"},
                      {"useri", "4.5e6"}, {"userx", "12"}})
    EXPECT_EQ(text(f), v) << f;
}

}  // namespace
