// The refractory lining data file (.rfr): the buttons hand the window to the
// file manager, a save and read restore every control and the units the file
// was saved in, and a file with neither unit, a damaged or a foreign file is
// refused and changes nothing.
#include "refractory_fixture.h"

#include <QFile>

#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "kit/ui/forms.h"
#include "kit/ui/filepathlabel.h"

namespace {

using namespace refractorytest;

const datafiles::Record& rfr() {
  const datafiles::Record* r = datafiles::findRecord("rfr");
  EXPECT_NE(r, nullptr);
  return *r;
}

class RefractoryFile : public RefractoryWindow {
 protected:
  // Every control the file holds, with the units shown and the file name.
  QStringList state() const {
    QStringList s{w->titl1->text(), w->titl2->text(), w->Opteng->isChecked() ? "eng" : "",
                  w->Optsi->isChecked() ? "si" : "", w->Filename->text()};
    return s + typedTexts() + unitCaptions();
  }
};

TEST_F(RefractoryFile, ButtonsHandTheWindowToTheFileManagerWithoutClearingIt) {
  open("eng");
  typeAll(kEnglish);
  for (auto [button, mode] : {std::pair{w->Commread, "read"}, {w->Commwrite, "write"}}) {
    click(button);
    auto* fm = kit::Forms::find<Filemanager>();
    ASSERT_NE(fm, nullptr);
    EXPECT_EQ(fm->source(), "rfr");
    EXPECT_EQ(fm->mode(), mode);
    kit::Forms::unload(fm);
    EXPECT_EQ(w->pdoin->text(), "10.75");
  }
}

struct TripCase {
  const char* name;
  const char* savedIn;
  Typed typed;
  const char* readInto;
  QByteArray bytes;  // the file as written
  const char* eq;    // Eq after Execute on the read inputs
};

class RefractoryTrip : public RefractoryFile, public testing::WithParamInterface<TripCase> {};

TEST_P(RefractoryTrip, SavedAndReadBackInTheUnitsOfTheFile) {
  const TripCase& c = GetParam();
  open(c.savedIn);
  typeAll(c.typed);
  type(w->titl1, "Line 12, riser");
  const QString path = testkit::tempDir() + "/lined.rfr";
  ASSERT_TRUE(datafiles::saveRecord(rfr(), path).ok);
  EXPECT_EQ(testkit::readBytes(path), c.bytes);
  EXPECT_EQ(kit::filePathShown(w->Filename), path);
  const QStringList saved = state();

  kit::Forms::unload(w);
  testkit::flushDeletes();
  open(c.readInto);
  typeAll(kSi);
  type(w->titl2, "something else");
  click(w->Commexec);  // results showing before the read are hidden by it
  ASSERT_EQ(datafiles::loadRecord(rfr(), path), QString());
  EXPECT_EQ(state(), saved);
  EXPECT_FALSE(resultsShown());
  click(w->Commexec);
  EXPECT_EQ(w->Label25->text(), c.eq);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefractoryTrip,
    testing::Values(
        TripCase{"english_into_si", "eng", kEnglish, "si",
                 "\"Line 12, riser\",\"Calculation Details:\"\r\n#TRUE#,#FALSE#\r\n"
                 "\"10.75\",\"0.365\",\"29.5\",\"2\",\"125\",\"700\"\r\n0,0,0,0,0,0,0,0,0,0\r\n",
                 "3.27669E+07"},
        TripCase{"si_into_si", "si", kSi, "si",
                 "\"Line 12, riser\",\"Calculation Details:\"\r\n#FALSE#,#TRUE#\r\n"
                 "\"273.05\",\"9.271\",\"203000\",\"50.8\",\"2002\",\"4.826\"\r\n0,0,0,0,0,0,0,0,0,0\r\n",
                 "2.25518E+05"}),
    [](const auto& i) { return std::string(i.param.name); });

// A file with neither unit chosen would have its numbers read in whatever
// units the window shows (SI numbers as inch-pound ones, ratio 1.00 where
// 1.19 is right): it is refused as damaged and the window keeps its case.
TEST_F(RefractoryFile, NeitherUnitStoredIsRefusedAndChangesNothing) {
  open("eng");
  typeAll(kEnglish);
  const QStringList before = state();
  const QString path = testkit::tempDir() + "/nounits.rfr";
  testkit::writeBytes(path,
            "\"T1\",\"T2\"\r\n#FALSE#,#FALSE#\r\n"
            "\"273.05\",\"9.271\",\"203000\",\"50.8\",\"2002\",\"4.826\"\r\n1,2,3,4,5,6,7,8,9,10\r\n");
  const QString problem = datafiles::loadRecord(rfr(), path);
  EXPECT_TRUE(problem.contains("it chooses none of the unit systems (line 2); it is damaged")) << problem.toStdString();
  EXPECT_EQ(state(), before);
}

TEST_F(RefractoryFile, DamagedOrForeignFileIsRefusedAndChangesNothing) {
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"short", "\"T1\",\"T2\"\r\n#TRUE#,#FALSE#\r\n\"10\",\"1\",\"29\"\r\n"},
      {"option not a truth", "\"T1\",\"T2\"\r\nyes,no\r\n\"10\",\"1\",\"29\",\"2\",\"125\",\"700\"\r\n0,0,0,0,0,0,0,0,0,0\r\n"},
      {"foreign", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"},
      {"empty", ""},
  };
  open("eng");
  typeAll(kEnglish);
  click(w->Commexec);
  const QStringList before = state();
  const QStringList shown = results();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = testkit::tempDir() + "/bad.rfr";
    testkit::writeBytes(path, c.bytes);
    EXPECT_FALSE(datafiles::loadRecord(rfr(), path).isEmpty());
    EXPECT_EQ(state(), before);
    EXPECT_EQ(results(), shown);
    EXPECT_TRUE(w->Frameresults->isVisible());
  }
}

}  // namespace
