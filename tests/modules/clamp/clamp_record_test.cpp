// The clamp connector data file (.clm): the buttons hand the window to the
// file manager, every value survives a save and read (the design-load option
// included), a file comes back in its own units with the units frame and the
// basis locked and the pipe table closed, La is derived again, a file without
// the design-load option (as earlier versions wrote) is read with the
// stricter option for its loads and says so, and a damaged or foreign file
// changes nothing.
#include <QFile>
#include <QMessageBox>

#include "clamp_fixture.h"
#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "kit/seqfile.h"
#include "kit/ui/msgbox.h"
#include "printtitles.h"
#include "tables/pipedata/pipedata.h"

namespace {

using namespace clamptest;

const datafiles::Record& clm() {
  const datafiles::Record* r = datafiles::findRecord("clm");
  EXPECT_NE(r, nullptr);
  return *r;
}

class ClampFile : public ClampWindow {
 protected:
  // Every control the file holds, the shown units and the file name.
  QStringList state() const {
    QStringList s{w->titline1->text(), w->titline2->text(), w->filename->text(), w->Label85->text(),
                  w->hubg1->text(), w->hubg2->text(), QString::number(w->addequiv->value())};
    for (kit::OptionButton* o : {w->Optsi, w->Opteng, w->Optmatpipe, w->Optderdims, w->Optprs, w->Optcomb})
      s << (o->isChecked() ? "1" : "0");
    for (QLineEdit* f : w->findChildren<QLineEdit*>()) s << f->objectName() + "=" + f->text();
    return s;
  }
};

TEST_F(ClampFile, ButtonsHandTheWindowToTheFileManagerWithoutClearingIt) {
  golden(false);
  for (auto [button, mode] : {std::pair{w->Comopenfile, "read"}, {w->comsave, "write"}}) {
    click(button);
    auto* fm = kit::Forms::find<Filemanager>();
    ASSERT_NE(fm, nullptr);
    EXPECT_EQ(fm->source(), "clm");
    EXPECT_EQ(fm->mode(), mode);
    kit::Forms::unload(fm);
    EXPECT_EQ(w->hubdo->text(), "6.625");  // Open clears only once a good file is read
  }
}

struct TripCase {
  const char* name;
  bool savedSi;
  bool matchPipe;
  bool combined;
  const char* readInto;
};

class ClampTrip : public ClampFile, public testing::WithParamInterface<TripCase> {};

TEST_P(ClampTrip, EveryValueComesBackInTheUnitsOfTheFile) {
  const TripCase& c = GetParam();
  open(c.savedSi ? "si" : "eng");
  if (c.matchPipe) {
    click(w->Optmatpipe);
    kit::Forms::unload(QStringLiteral("pipedata"));
    typeAll({{"hubdo", "168.3"}, {"hubg0", "7.1"}, {"hubn", "200"}, {"huba", "250"}});
  } else {
    click(w->Optderdims);
    typeAll(c.savedSi ? kSiTyped : kEnglishTyped);
  }
  click(c.combined ? static_cast<QWidget*>(w->Optcomb) : w->Optprs);
  click(w->addequiv);
  type("hubmu", "12");
  testkit::type(w->titline1, QStringLiteral("Line 7, hub joint"));
  const QString path = testkit::tempDir() + "/joint.clm";
  const datafiles::SaveResult saved = datafiles::saveRecord(clm(), path);
  ASSERT_TRUE(saved.ok) << saved.error.toStdString();
  const QByteArray bytes = testkit::readBytes(path);
  std::vector<int> lines;
  EXPECT_EQ(kit::readSeqValues(bytes, &lines).size(), 50u);
  EXPECT_EQ(bytes.count("\r\n"), 10);
  EXPECT_TRUE(bytes.endsWith(QByteArray(c.combined ? "1,0,0,0,0,0\r\n" : "2,0,0,0,0,0\r\n")));
  const QStringList before = state();

  kit::Forms::unloadAll();
  testkit::flushDeletes();
  open(c.readInto);
  click(w->Optderdims);
  type("hubdo", "99");
  click(c.combined ? static_cast<QWidget*>(w->Optprs) : w->Optcomb);
  testkit::resetMessages();
  ASSERT_EQ(datafiles::loadRecord(clm(), path), QString());
  EXPECT_EQ(messageTexts(), QStringList());
  EXPECT_EQ(state().join('|').toStdString(), before.join('|').toStdString());
  EXPECT_FALSE(w->Frame1->isEnabled());
  EXPECT_FALSE(w->Frame5->isEnabled());
  EXPECT_EQ(kit::Forms::find(QStringLiteral("pipedata")), nullptr);  // the picker stays closed
  EXPECT_EQ(w->gotdata->text(), "yes");
  click(w->Comclear);
  EXPECT_TRUE(w->Frame1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, ClampTrip,
                         testing::Values(TripCase{"english_combined_into_si", false, false, true, "si"},
                                         TripCase{"si_pipe_pressure_into_english", true, true, false, "eng"}),
                         [](const auto& i) { return std::string(i.param.name); });

// A file of the window's own writing, edited by hand: La is derived again, a
// friction angle below 5 comes back as " 5".
TEST_F(ClampFile, HandEditedValuesAreSettledOnLoad) {
  golden(false);
  const QString path = testkit::tempDir() + "/edited.clm";
  ASSERT_TRUE(datafiles::saveRecord(clm(), path).ok);
  QByteArray bytes = testkit::readBytes(path);
  ASSERT_TRUE(bytes.contains("\" 1.63\""));
  bytes.replace("\" 1.63\"", "\"99\"");                  // value 24, La
  ASSERT_TRUE(bytes.contains("\" 0.750\",\"5\""));
  bytes.replace("\" 0.750\",\"5\"", "\" 0.750\",\"2\"");  // value 17, mu
  testkit::writeBytes(path, bytes);
  click(w->Comclear);
  ASSERT_EQ(datafiles::loadRecord(clm(), path), QString());
  EXPECT_EQ(w->clpla->text(), " 1.63");
  EXPECT_EQ(w->hubmu->text(), " 5");
  EXPECT_TRUE(w->Optcomb->isChecked());
}

// The design-load option is written as 1 or 2, and 0 stands for none: a
// file holding 3, -1 or 0.5 there was not written by the window, and reading
// it as "Pressure only" would drop the moment and the axial force it was
// saved with.
TEST_F(ClampFile, UnknownLoadCaseCodeIsRefusedAsDamagedAndChangesNothing) {
  golden(false);
  const QString path = testkit::tempDir() + "/loadcase.clm";
  ASSERT_TRUE(datafiles::saveRecord(clm(), path).ok);
  const QByteArray bytes = testkit::readBytes(path);
  ASSERT_TRUE(bytes.endsWith(",1,0,0,0,0,0\r\n"));
  type("mb", "2500");
  const QStringList before = state();
  for (const char* code : {"3", "-1", "0.5"}) {
    SCOPED_TRACE(code);
    QByteArray edited = bytes;
    edited.replace(",1,0,0,0,0,0\r\n", QByteArray(",") + code + ",0,0,0,0,0\r\n");
    testkit::writeBytes(path, edited);
    const QString refused = datafiles::loadRecord(clm(), path);
    EXPECT_TRUE(refused.contains(QStringLiteral("it holds %1 as the design-load option (line 10), which is written "
                                                "as 0, 1 or 2 only")
                                     .arg(code)))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains("damaged")) << refused.toStdString();
    EXPECT_EQ(state().join('|').toStdString(), before.join('|').toStdString());
    EXPECT_TRUE(w->Optcomb->isChecked());
  }
}

// A clamp connector data file in the shape earlier versions wrote, by hand:
// 10 in. hubs in SI, "Dims from hub ID (B)", a 290 x 262 mm gasket, 40 bar,
// the moment and axial force given, and `option` in value 45 (0 where it
// holds none).
QByteArray clmFile(const char* mb, const char* fa, const char* option) {
  return QByteArray("#TRUE#,#FALSE#,\"Project / Description:\",\"Calculation details:\",#FALSE#\r\n"
                    "#TRUE#,\"273.05\",\"355.6\",\"247.65\"\r\n"
                    "\"298.45\",\"38.1\",\"50.8\",\"25.4\",\" 12.700\"\r\n"
                    "\" 25.400\",\" 28.575\",\"5\"\r\n"
                    "\"138\",\"130\",\"280\",\"3.2\",\"110\"\r\n"
                    "\"330\",\" 66.78\",\"50\"\r\n"
                    "\"36\",\"138\",\"130\",\"31.75\",\"625\",\"2\",\"172\"\r\n"
                    "\"172\",\"290\",\"262\",\"69\",\"3\"\r\n"
                    "\"40\",\"") + mb + "\",\"" + fa + "\"\r\n"
         "\"1.5\",\"18\",\"20\",0," + option + ",0,0,0,0,0\r\n";
}

constexpr const char* kAdds = "the stricter, \"%1\", as the moment and axial force it holds add to the pressure";
constexpr const char* kHeld =
    "\"%1\", as it holds a moment or axial force, which \"%1\" takes without ever lowering the design pressure "
    "below the pressure";
constexpr const char* kNone = "the window's own, \"%1\", as it holds no moment or axial force";

struct OlderClamp {
  const char* name;
  const char* mb;      // kN.m
  const char* fa;      // kN
  const char* option;  // value 45 as the file holds it
  bool intoCombined;   // the option the window shows as the file is picked
  bool combined;       // the option read
  const char* how;     // kAdds, kHeld, kNone, or nullptr: no word
  const char* peq;     // Peq and Pd, bar G, by hand
  const char* pd;
  const char* verdict;
};

class ClmOlder : public ClampFile, public testing::WithParamInterface<OlderClamp> {};

// Read through the file manager, then Execute and print as a user does.
// G: b0 = (290 - 262)/4 = 7 mm = 0.27559 in. > 0.25 in., so b = 0.5 sqrt(b0)
// = 0.26248 in. and G = 290/25.4 - 2 b = 10.89236 in.; Peq = 16 Mb/(pi G^3)
// + 4 Fa/(pi G^2): 20 kN.m (177,014.6 lbf.in) and 30 kN (6,744.27 lbf) give
// 697.6 + 72.4 = 770.0 psi = 53.089 bar, Pd = 93.089 bar, whichever way the
// moment turns (its size); -30 kN alone gives -72.4 psi = -4.990 bar and 20
// kN.m under -300 kN -26.2 psi = -1.804 bar, which leave Pd at P, 40 bar.
// S6 at operating is held to 1.5 x 130 = 195 MPa
// (tests/modules/clamp/hand/clamp_signs.py).
TEST_P(ClmOlder, FileWithoutTheOptionReadsTheStricterForItsLoadsAndSaysSoWithPictures) {
  const OlderClamp& c = GetParam();
  open("si");
  click(c.intoCombined ? static_cast<QWidget*>(w->Optcomb) : w->Optprs);
  const QString path = testkit::tempDir() + "/older.clm";
  testkit::writeBytes(path, clmFile(c.mb, c.fa, c.option));
  testkit::resetMessages();
  testkit::readThroughFileManager(w->Comopenfile, path);
  EXPECT_EQ(w->Optcomb->isChecked(), c.combined);
  EXPECT_EQ(w->Optprs->isChecked(), !c.combined);
  EXPECT_EQ(w->mb->text(), QString::fromLatin1(c.mb));
  EXPECT_EQ(w->fa->text(), QString::fromLatin1(c.fa));
  if (c.how) {
    ASSERT_EQ(messageTexts().size(), 1);
    const QString taken = c.combined ? QStringLiteral("Combined") : QStringLiteral("Pressure only");
    EXPECT_EQ(messageTexts().front().toStdString(),
              QStringLiteral("The file \"%1\" does not hold the design loads option (it was written by an earlier "
                             "version). It was read with %2. Check the design loads before Execute.")
                  .arg(path, QString::fromLatin1(c.how).arg(taken))
                  .toStdString());
    EXPECT_EQ(testkit::messages().front().icon, kit::MsgIcon::Exclamation);
    const auto box = kit::makeMsgBox(testkit::messages().front(), w);
    box->show();
    testkit::savePng(box.get(), QStringLiteral("%1%2").arg("clm_without_option_", c.name));
  } else {
    EXPECT_EQ(messageTexts(), QStringList());
  }
  execute();
  ASSERT_NE(results(), nullptr);
  EXPECT_EQ(out("Label87"), c.peq);
  EXPECT_EQ(out("Label88"), c.pd);
  EXPECT_EQ(out("stressok"), c.verdict);
  const QString printed = print((std::string("clm_older_") + c.name).c_str()).simplified();
  EXPECT_TRUE(printed.contains(c.combined ? QStringLiteral("Load case: Combined loads (including displacement).")
                                          : QStringLiteral("Load case: Pressure only.")))
      << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("SUMMARY: ") + c.verdict)) << printed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClmOlder,
    testing::Values(
        OlderClamp{"loads_into_combined", "20", "30", "0", true, true, kAdds, " 53.089", " 93.089", "Over-stressed."},
        OlderClamp{"loads_into_pressure_only", "20", "30", "0", false, true, kAdds, " 53.089", " 93.089",
                   "Over-stressed."},
        OlderClamp{"negative_moment", "-20", "30", "0", false, true, kAdds, " 53.089", " 93.089",
                   "Over-stressed."},
        OlderClamp{"negative_moment_alone", "-20", "0", "0", false, true, kAdds, " 48.099", " 88.099",
                   "Over-stressed."},
        OlderClamp{"relieving_force", "0", "-30", "0", true, true, kHeld, " -4.990", " 40.000",
                   "Stresses Acceptable"},
        OlderClamp{"relieving_force_into_pressure_only", "0", "-30", "0", false, true, kHeld, " -4.990",
                   " 40.000", "Stresses Acceptable"},
        OlderClamp{"moment_under_larger_compression", "20", "-300", "0", false, true, kHeld, " -1.804",
                   " 40.000", "Stresses Acceptable"},
        OlderClamp{"no_loads_into_combined", "0", "", "0", true, true, kNone, " .000", " 40.000",
                   "Stresses Acceptable"},
        OlderClamp{"no_loads_into_pressure_only", "", "0", "0", false, false, kNone, " .000", " 40.000",
                   "Stresses Acceptable"},
        OlderClamp{"combined_code", "20", "30", "1", false, true, nullptr, " 53.089", " 93.089", "Over-stressed."},
        OlderClamp{"pressure_only_code", "20", "30", "2", true, false, nullptr, " .000", " 40.000",
                   "Stresses Acceptable"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(ClampFile, DamagedOrForeignFileIsRefusedAndChangesNothing) {
  golden(false);
  const QString good = testkit::tempDir() + "/good.clm";
  ASSERT_TRUE(datafiles::saveRecord(clm(), good).ok);
  const QByteArray bytes = testkit::readBytes(good);
  QByteArray letters = bytes;
  letters.replace("\"6.625\"", "\"six\"");
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"short", bytes.left(bytes.size() / 2)},
      {"letters in a number", letters},
      {"foreign", "\"T1\",\"T2\"\r\n#TRUE#,#FALSE#\r\n\"10\",\"1\",\"29\",\"2\",\"125\",\"700\"\r\n0,0,0,0,0,0,0,0,0,0\r\n"},
      {"empty", ""},
  };
  type("hubdo", "6.7");
  const QStringList before = state();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = testkit::tempDir() + "/bad.clm";
    testkit::writeBytes(path, c.bytes);
    EXPECT_FALSE(datafiles::loadRecord(clm(), path).isEmpty());
    EXPECT_EQ(state().join('|').toStdString(), before.join('|').toStdString());
  }
}

}  // namespace
