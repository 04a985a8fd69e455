// Execute on a case that no calculation covers says which option blocks it
// and puts the cursor on that option: driven by clicks as a user drives it.
#include <QPushButton>

#include "datafiles/record.h"
#include "flange_fixture.h"

namespace {

class ExecuteRefusal : public FlangeWindow {
 protected:
  void clickOption(const char* name) { testkit::click(w->option(QString::fromLatin1(name))); }
  // A user-design case with the type and facing clicked, the window on screen.
  void userCase(const char* units, const char* type, const char* facing) {
    open(units);
    w->show();
    testkit::click(w->button(QStringLiteral("Commuser")));
    clickOption(type);
    clickOption(facing);
    ASSERT_TRUE(w->button(QStringLiteral("Commandexec"))->isEnabled());
  }
  void execute() {
    testkit::resetMessages();
    testkit::click(w->button(QStringLiteral("Commandexec")));
  }
};

// Flat Plate with Flat Face, then PD 5500: PD 5500 locks Flat Plate but
// leaves it chosen, and no calculation covers the case.
TEST_F(ExecuteRefusal, FlatPlateUnderPd5500NamesTheCode) {
  userCase("eng", "Optflatpl", "Optflatf");
  clickOption("Opt5500");
  ASSERT_TRUE(chosen("Optflatpl"));
  execute();
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0],
            "Nothing was calculated. A \"Flat Plate\" with \"Flat Face\" is not calculated under \"PD 5500\": choose "
            "\"ASME VIII-1\" or \"ASME VIII-2\" under \"Analysis Code\", or \"Full Face\" under \"Facing type\".");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Exclamation);
  EXPECT_EQ(w->focusWidget(), w->option(QStringLiteral("Opt5500")));
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
  // The user follows the message: ASME VIII-1 takes the case.
  clickOption("Optasme");
  EXPECT_EQ(Flangeinput1::dispatchFor(w->chosenCode(), w->chosenType(), w->chosenFacing()), "calcasmeflat");
}

// EN 13445 refused under English units leaves no code: Execute says so and
// puts the cursor on the first code.
TEST_F(ExecuteRefusal, RefusedEn13445LeavesNoCode) {
  userCase("eng", "Optwn", "Optrfflat");
  testkit::resetMessages();
  clickOption("Optcen");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Only metric units are allowed in this Code");
  ASSERT_TRUE(w->chosenCode().isEmpty());
  execute();
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0],
            "Nothing was calculated. No analysis code is chosen: \"EN 13445\" takes Metric (SI) units only and this "
            "case is in English units. Choose \"ASME VIII-1\", \"ASME VIII-2\" or \"PD 5500\" under \"Analysis Code\".");
  EXPECT_EQ(w->focusWidget(), w->option(QStringLiteral("Optasme")));
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
}

// Flat Plate with Full Face under ASME VIII-2 (Full Face chosen first, then
// the code): the code is named and takes the cursor.
TEST_F(ExecuteRefusal, FlatPlateFullFaceUnderDiv2NamesTheCode) {
  userCase("eng", "Optflatpl", "Optfullf");
  clickOption("Optasme2");
  execute();
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0],
            "Nothing was calculated. A \"Flat Plate\" with \"Full Face\" is not calculated under \"ASME VIII-2\": "
            "choose \"ASME VIII-1\" under \"Analysis Code\".");
  EXPECT_EQ(w->focusWidget(), w->option(QStringLiteral("Optasme2")));
}

// A lap joint comes only from a data file (the window greys it under every
// code): a file holding one under ASME VIII-1 is refused by a message that
// says where it is calculated, the cursor on that code.
TEST_F(ExecuteRefusal, LapJointFromAFileNamesWhereItIsCalculated) {
  userCase("eng", "Optso", "Optflatf");
  clickOption("Optasme");
  const datafiles::Record* rec = datafiles::findRecord("flg");
  const QString path = testkit::saveRecordFile(*rec, "lap.flg");
  QList<QByteArray> lines = testkit::readBytes(path).split('\n');
  ASSERT_GT(lines.size(), 6);
  // Line 6 starts with the type options: slip-on becomes lap joint.
  const QByteArray slipOn = "#FALSE#,#TRUE#,#FALSE#,", lap = "#FALSE#,#FALSE#,#TRUE#,";
  ASSERT_TRUE(lines[5].startsWith(slipOn)) << lines[5].toStdString();
  lines[5].replace(0, slipOn.size(), lap);
  testkit::writeBytes(path, lines.join('\n'));
  ASSERT_EQ(datafiles::loadRecord(*rec, path), QString());
  ASSERT_TRUE(chosen("Optlap"));
  EXPECT_FALSE(w->option(QStringLiteral("Optlap"))->isEnabled());
  execute();
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0],
            "Nothing was calculated. A \"Lap Joint\" flange (chosen by a data file: the window does not offer it) is "
            "calculated under \"ASME VIII-2\" with \"Flat Face\" only, not under \"ASME VIII-1\" with \"Flat "
            "Face\": choose \"ASME VIII-2\" under \"Analysis Code\".");
  EXPECT_EQ(w->focusWidget(), w->option(QStringLiteral("Optasme2")))
      << (w->focusWidget() ? w->focusWidget()->objectName().toStdString() : std::string("none"))
      << " enabled " << w->option(QStringLiteral("Optasme2"))->isEnabled();
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
}

}  // namespace
