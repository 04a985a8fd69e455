// Every module's option groups as its data file holds them: each group is
// declared once in the record, as the window groups its options (the options
// of one frame), and a file choosing none or two options of a group is
// refused as damaged with nothing changed; nor is such a file written.
#include <QAbstractButton>
#include <QFile>
#include <QRadioButton>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

#include "app/formmain.h"
#include "app/modulemanifest.h"
#include "datafiles/record.h"
#include "kit/seqfile.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "recordwindows.h"
#include "testkit.h"

namespace {

using datafiles::Chosen;
using datafiles::OptionGroup;
using datafiles::Record;

struct ModuleRecord {
  const Record* record;
  QString code;
};

std::vector<ModuleRecord> moduleRecords() {
  std::vector<ModuleRecord> out;
  for (const app::ModuleSpec& m : app::modules())
    for (const app::DataFileSpec& d : m.dataFiles)
      if (d.registerRecord) out.push_back({datafiles::findRecord(QString::fromLatin1(d.code)), QString::fromLatin1(d.code)});
  return out;
}

using recordwindows::optionOf;
using recordwindows::windowOf;

void closeAll() {
  testkit::resetMessages();
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

// A group as "<window>/<option> <option> ...", its options sorted.
QString groupKey(const QString& window, QStringList options) {
  options.removeDuplicates();
  options.sort();
  return window + QLatin1Char('/') + options.join(QLatin1Char(' '));
}

// The window makes the options of one frame exclusive: every frame whose
// options the file holds (two or more of them, all the frame has) is a group
// of the record, and the record declares no other.
TEST(OptionGroups, DeclaredAsTheWindowGroupsThem) {
  for (const ModuleRecord& m : moduleRecords()) {
    SCOPED_TRACE(m.code.toStdString());
    ASSERT_NE(m.record, nullptr);
    const Record& r = *m.record;
    EXPECT_EQ(datafiles::verifyRecord(r), QStringList());
    std::map<QWidget*, QStringList> frames;
    for (const datafiles::Statement& s : r.statements)
      for (const datafiles::Field& f : s.fields)
        if (f.source == datafiles::Field::Source::Option)
          if (kit::OptionButton* o = optionOf(r, f.target)) frames[o->parentWidget()] << f.target.control;
    QSet<QString> windowGroups, declared;
    for (auto& [frame, written] : frames) {
      written.removeDuplicates();
      QStringList all;
      for (auto* b : frame->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) all << b->objectName();
      if (written.size() >= 2 && written.size() == all.size())
        windowGroups << groupKey(frame->window()->objectName(), written);
    }
    for (const OptionGroup& g : r.groups) {
      QStringList names;
      for (const auto& t : g.options) names << t.control;
      declared << groupKey(windowOf(r, g.options.front()), names);
    }
    EXPECT_EQ(declared, windowGroups);
    closeAll();
  }
}

// Each group of every module's file, with none and with two of its options
// chosen: refused as damaged naming the group and its lines, with nothing put
// back into the window (a group the window itself may leave empty takes none).
TEST(OptionGroups, NoneOrTwoChosenIsRefusedAndChangesNothing) {
  for (const ModuleRecord& m : moduleRecords()) {
    if (m.record->groups.empty()) continue;
    SCOPED_TRACE(m.code.toStdString());
    const Record& r = *m.record;
    recordwindows::openForSaving(r);
    const QString good = testkit::tempDir() + QStringLiteral("/good.") + m.code;
    const datafiles::SaveResult saved = datafiles::saveRecord(r, good);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    const std::vector<kit::SeqValue> values = kit::readSeqValues(testkit::readBytes(good));
    const QString heldPath = testkit::tempDir() + QStringLiteral("/held");
    auto heldBytes = [&] {
      EXPECT_TRUE(datafiles::saveRecord(r, heldPath).ok);
      return testkit::readBytes(heldPath);
    };
    for (const OptionGroup& g : r.groups) {
      for (int chosen : {0, 2}) {
        SCOPED_TRACE(QStringLiteral("%1 chosen of the %2").arg(chosen).arg(g.what).toStdString());
        std::vector<kit::SeqValue> v = values;
        for (size_t i = 0; i < g.options.size(); ++i)
          v[static_cast<size_t>(datafiles::optionValueNumber(r, g.options[i]) - 1)] =
              kit::SeqValue::fromBool(static_cast<int>(i) < chosen);
        kit::SeqWriter out;
        size_t k = 0;
        for (const datafiles::Statement& s : r.statements) {
          std::vector<kit::SeqValue> line(v.begin() + static_cast<long>(k),
                                          v.begin() + static_cast<long>(k + s.fields.size()));
          k += s.fields.size();
          out.write(line, s.end);
        }
        const QString bad = testkit::tempDir() + QStringLiteral("/bad.") + m.code;
        testkit::writeBytes(bad, out.bytes());
        const QByteArray held = heldBytes();
        const QString problem = datafiles::loadRecord(r, bad);
        if (chosen == 0 && g.chosen == Chosen::AtMostOne) {
          EXPECT_EQ(problem, QString());
          continue;
        }
        const QString says = chosen == 0 ? QStringLiteral("it chooses none of the %1 (").arg(g.what)
                                         : QStringLiteral("it chooses 2 %1 at once (").arg(g.what);
        EXPECT_TRUE(problem.startsWith(QStringLiteral("The file \"%1\" cannot be loaded: ").arg(bad)))
            << problem.toStdString();
        EXPECT_TRUE(problem.contains(says)) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral("it is damaged or not a \"%1\" data file").arg(m.code)))
            << problem.toStdString();
        EXPECT_EQ(heldBytes(), held);  // nothing was put back
      }
    }
    closeAll();
  }
}

// The writer saves no file its reader would refuse: a flange with no type
// chosen yet is not saved, and says which choice is missing.
TEST(OptionGroups, FileWithNoChoiceInAGroupIsNotSaved) {
  const Record* r = datafiles::findRecord(QStringLiteral("flg"));
  ASSERT_NE(r, nullptr);
  app::mainMenu()->setUnits(QStringLiteral("eng"));
  kit::Forms::load(r->window)->show();
  const QString path = testkit::tempDir() + QStringLiteral("/notype.flg");
  const datafiles::SaveResult res = datafiles::saveRecord(*r, path);
  EXPECT_FALSE(res.ok);
  EXPECT_EQ(res.error, QStringLiteral("The file \"%1\" was not saved: none of the flange types is chosen. Choose one "
                                      "and save again.")
                           .arg(path));
  EXPECT_FALSE(QFile::exists(path));
  closeAll();
}

}  // namespace
