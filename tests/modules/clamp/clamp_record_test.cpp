// The clamp connector data file (.clm): the buttons hand the window to the
// file manager, every value survives a save and read (the design-load option
// included), a file comes back in its own units with the units frame and the
// basis locked and the pipe table closed, La is derived again, and a damaged
// or foreign file changes nothing.
#include <QFile>

#include "clamp_fixture.h"
#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "kit/seqfile.h"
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
  EXPECT_TRUE(bytes.endsWith(QByteArray(c.combined ? "1,0,0,0,0,0\r\n" : "0,0,0,0,0,0\r\n")));
  const QStringList before = state();

  kit::Forms::unloadAll();
  testkit::flushDeletes();
  open(c.readInto);
  click(w->Optderdims);
  type("hubdo", "99");
  ASSERT_EQ(datafiles::loadRecord(clm(), path), QString());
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
// friction angle below 5 comes back as " 5", an older file's 0 in the first
// spare value reads "Pressure only".
TEST_F(ClampFile, HandEditedValuesAreSettledOnLoad) {
  golden(false);
  const QString path = testkit::tempDir() + "/edited.clm";
  ASSERT_TRUE(datafiles::saveRecord(clm(), path).ok);
  QByteArray bytes = testkit::readBytes(path);
  ASSERT_TRUE(bytes.contains("\" 1.63\""));
  bytes.replace("\" 1.63\"", "\"99\"");                  // value 24, La
  ASSERT_TRUE(bytes.contains("\" 0.750\",\"5\""));
  bytes.replace("\" 0.750\",\"5\"", "\" 0.750\",\"2\"");  // value 17, mu
  bytes.replace(",1,0,0,0,0,0\r\n", ",0,0,0,0,0,0\r\n");  // value 45
  testkit::writeBytes(path, bytes);
  click(w->Comclear);
  ASSERT_EQ(datafiles::loadRecord(clm(), path), QString());
  EXPECT_EQ(w->clpla->text(), " 1.63");
  EXPECT_EQ(w->hubmu->text(), " 5");
  EXPECT_TRUE(w->Optprs->isChecked());
}

// The design-load option is written as 0 or 1: a file holding 2 or -1 there
// was not written by the window, and reading it as "Pressure only" would
// drop the moment and the axial force it was saved with.
TEST_F(ClampFile, UnknownLoadCaseCodeIsRefusedAsDamagedAndChangesNothing) {
  golden(false);
  const QString path = testkit::tempDir() + "/loadcase.clm";
  ASSERT_TRUE(datafiles::saveRecord(clm(), path).ok);
  const QByteArray bytes = testkit::readBytes(path);
  ASSERT_TRUE(bytes.endsWith(",1,0,0,0,0,0\r\n"));
  type("mb", "2500");
  const QStringList before = state();
  for (const char* code : {"2", "-1"}) {
    SCOPED_TRACE(code);
    QByteArray edited = bytes;
    edited.replace(",1,0,0,0,0,0\r\n", QByteArray(",") + code + ",0,0,0,0,0\r\n");
    testkit::writeBytes(path, edited);
    const QString refused = datafiles::loadRecord(clm(), path);
    EXPECT_TRUE(refused.contains(QStringLiteral("it holds %1 as the design-load option (line 10), which is written "
                                                "as 0 or 1 only")
                                     .arg(code)))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains("damaged")) << refused.toStdString();
    EXPECT_EQ(state().join('|').toStdString(), before.join('|').toStdString());
    EXPECT_TRUE(w->Optcomb->isChecked());
  }
}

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
