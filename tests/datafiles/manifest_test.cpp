// Every module's manifest against the program: its windows are made under
// their names, its menu rows open the real window (or the stand-in while the
// module is not built), its record verifies and agrees with the counts, and
// every control a picker or the print-title dialog writes into exists.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <optional>
#include <functional>
#include <QLineEdit>
#include <QCheckBox>
#include <QRadioButton>
#include <map>
#include <set>
#include <QSet>
#include <gtest/gtest.h>

#include "app/formmain.h"
#include "app/modulemanifest.h"
#include "app/printdata.h"
#include "app/standin.h"
#include "datafiles/record.h"
#include "datafiles/recordfile.h"
#include "kit/seqfile.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "kit/ui/onelinefield.h"
#include "recordwindows.h"
#include "testkit.h"

namespace {

QString q(const char* s) { return QString::fromLatin1(s); }

// A module window as the program makes it: the real one when registered, or
// nullptr while the module is not built (its row opens a stand-in).
kit::Form* realWindow(const char* name) {
  return kit::Forms::hasFactory(q(name)) ? kit::Forms::load(q(name)) : nullptr;
}

TEST(Manifests, NamesAreUniqueAcrossModules) {
  QSet<QString> modules, codes, tags, buttons;
  for (const app::ModuleSpec& m : app::modules()) {
    EXPECT_FALSE(modules.contains(q(m.name))) << m.name;
    modules.insert(q(m.name));
    for (const auto& d : m.dataFiles) {
      EXPECT_FALSE(codes.contains(q(d.code))) << d.code;
      codes.insert(q(d.code));
    }
    for (const auto& t : m.pickerTargets) {
      const QString key = q(t.picker) + QLatin1Char('/') + q(t.tag);
      EXPECT_FALSE(tags.contains(key)) << key.toStdString();
      tags.insert(key);
    }
    for (const auto& r : m.menuRows) {
      EXPECT_FALSE(buttons.contains(q(r.button))) << r.button;
      buttons.insert(q(r.button));
    }
  }
  // The module codes the file manager knows, one per data-file extension.
  EXPECT_EQ(codes.size(), 21);
}

// A module's windows are loaded in manifest order and stay until the module is
// done: a companion window opens over its module's main window (the SIF
// window takes its pipe from the pipe data window), as the program opens it.
TEST(Manifests, WindowsAreMadeUnderTheirNames) {
  for (const app::ModuleSpec& m : app::modules()) {
    for (const app::WindowFactory& w : m.windows) {
      SCOPED_TRACE(std::string(m.name) + " " + w.name);
      kit::Form* f = kit::Forms::load(q(w.name));
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->objectName(), q(w.name));
    }
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

TEST(Manifests, EveryMenuRowOpensItsWindowOrItsStandIn) {
  for (const app::ModuleSpec& m : app::modules())
    for (const app::ModuleRow& r : m.menuRows) {
      SCOPED_TRACE(r.button);
      EXPECT_NE(app::findModuleRow(r.button), nullptr);
      if (!r.window) continue;  // the rotating-equipment sub-menu
      const bool built = kit::Forms::hasFactory(q(r.window));
      kit::Form* f = app::loadMenuWindow(q(r.window), q(r.title));
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->objectName(), q(r.window));
      EXPECT_EQ(qobject_cast<ModuleStandIn*>(f) == nullptr, built);
      kit::Forms::unload(f);
    }
}

TEST(Manifests, RecordsVerifyAndAgreeWithTheirCounts) {
  for (const app::ModuleSpec& m : app::modules())
    for (const app::DataFileSpec& d : m.dataFiles) {
      SCOPED_TRACE(d.code);
      EXPECT_GT(d.written, 0);
      EXPECT_LE(d.read, d.written);
      EXPECT_GT(d.lines, 0);
      const datafiles::Record* r = datafiles::findRecord(q(d.code));
      if (!d.registerRecord) {
        EXPECT_EQ(r, nullptr) << "a record without a manifest entry";
        continue;
      }
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->writtenCount(), d.written);
      EXPECT_EQ(r->lineCount(), d.lines);
      EXPECT_EQ(r->window, q(d.window));
      EXPECT_EQ(datafiles::verifyRecord(*r), QStringList());
      kit::Forms::unloadAll();
    }
}

TEST(Manifests, EveryControlAHandBackWritesExists) {
  for (const app::ModuleSpec& m : app::modules()) {
    for (const app::PickerTarget& t : m.pickerTargets) {
      SCOPED_TRACE(std::string(m.name) + " " + t.picker + " " + t.tag);
      EXPECT_TRUE(kit::Forms::hasFactory(q(t.picker)));
      kit::Form* w = realWindow(t.window);
      if (!w) continue;
      for (const char* field : t.fields)
        EXPECT_NE(w->findChild<QWidget*>(q(field)), nullptr) << field;
    }
    for (const app::PrintTitleSpec& p : m.printTitles) {
      SCOPED_TRACE(p.tag);
      kit::Form* w = realWindow(p.window);
      if (!w) continue;
      for (const char* label : {p.line1, p.line2})
        if (label) EXPECT_NE(w->findChild<QWidget*>(q(label)), nullptr) << label;
      EXPECT_GE(w->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(
                    (std::string(p.report) + "()").c_str())),
                0)
          << p.report;
    }
    kit::Forms::unloadAll();
  }
}

// Runs `check` on the record of every module's data file, each with the
// module's windows fresh as a user saves from them (recordwindows.h) and
// unloaded afterwards.
void forEveryRecord(const std::function<void(const datafiles::Record&, const char* code)>& check) {
  for (const app::ModuleSpec& m : app::modules())
    for (const app::DataFileSpec& d : m.dataFiles) {
      if (!d.registerRecord) continue;
      SCOPED_TRACE(d.code);
      const datafiles::Record* r = datafiles::findRecord(q(d.code));
      ASSERT_NE(r, nullptr);
      ASSERT_EQ(datafiles::verifyRecord(*r), QStringList());
      recordwindows::openForSaving(*r);
      check(*r, d.code);
      kit::Forms::unloadAll();
      testkit::flushDeletes();
    }
}

// Whether the box takes words, put in as the loader puts a value: a numeric
// box empties itself or says so.
bool takesWords(QLineEdit* box) {
  const QString before = box->text();
  testkit::resetMessages();
  box->setText(QStringLiteral("abc"));
  const bool words = box->text() == QLatin1String("abc") && testkit::messages().empty();
  box->setText(before);
  testkit::resetMessages();
  return words;
}

// Every record's layout, and the file its writer saves from the module's
// windows as a user first can, stand in tests/data/records: the reader fuzz test
// mutates them. They stay what the program writes.
TEST(Manifests, EveryRecordsSeedFileAndLayoutAreWhatTheProgramWrites) {
  forEveryRecord([](const datafiles::Record& r, const char* code) {
    EXPECT_TRUE(testkit::matchesTestData(QStringLiteral("records/%1.kinds").arg(q(code)),
                                         testkit::layoutKinds(r.layout())));
    EXPECT_TRUE(testkit::matchesTestData(QStringLiteral("records/seed.%1").arg(q(code)),
                                         testkit::readBytes(testkit::saveRecordFile(r, code))));
  });
}

// A choice a data file holds as a number (the acoustic service, the reducer's
// tolerance mode, the clamp's design loads) stands where earlier versions
// wrote a spare 0, so 0 means a file without it: every choice has a code of
// its own, none of them 0, and the reader takes 0 (as such a file) besides
// the codes. Checked as the windows open, with the choices a user meets first.
TEST(Manifests, EveryChoiceAFileHoldsAsANumberHasACodeOfItsOwn) {
  forEveryRecord([](const datafiles::Record& r, const char* code) {
    const std::vector<kit::SeqValue> saved =
        kit::readSeqValues(testkit::readBytes(testkit::saveRecordFile(r, code)));
    int n = 0;
    for (const datafiles::Statement& s : r.statements)
      for (const datafiles::Field& f : s.fields) {
        ++n;
        if (f.source != datafiles::Field::Source::Variable || f.kind != datafiles::ValueKind::Number) continue;
        SCOPED_TRACE(n);
        const auto c = std::find_if(r.choiceCodes.begin(), r.choiceCodes.end(),
                                    [n](const datafiles::ChoiceCode& cc) { return cc.value == n; });
        ASSERT_NE(c, r.choiceCodes.end()) << "a number written from the window without its choice codes";
        const auto has = [&](long long v) { return std::find(c->codes.begin(), c->codes.end(), v) != c->codes.end(); };
        EXPECT_TRUE(has(0)) << "a file without the " << c->what.toStdString() << " is refused";
        const std::optional<long long> written = saved[static_cast<size_t>(n - 1)].toInt();
        ASSERT_TRUE(written.has_value());
        EXPECT_NE(*written, 0) << "the " << c->what.toStdString() << " is written as a file without it holds";
        EXPECT_TRUE(has(*written)) << *written;
      }
  });
}

// A text box that refuses letters as they are typed holds a number in its
// record, and only such a box does: a data file with letters in its place is
// refused whole, naming the value, before anything is put back (no entry
// message, no emptied box).
TEST(Manifests, DataFileWithLettersInANumericBoxIsRefused) {
  forEveryRecord([](const datafiles::Record& rec, const char* code) {
    const datafiles::Record* r = &rec;
    const QString saved = testkit::saveRecordFile(*r, code);
    const std::vector<kit::SeqValue> values = kit::readSeqValues(testkit::readBytes(saved));
    ASSERT_EQ(static_cast<int>(values.size()), r->writtenCount());
    int n = 0, lineOfN = 1;
    for (const datafiles::Statement& s : r->statements) {
      for (const datafiles::Field& f : s.fields) {
        if (++n > r->layout().readCount || f.source != datafiles::Field::Source::Text) continue;
        kit::Form* w = kit::Forms::find(f.target.window.isEmpty() ? r->window : f.target.window);
        auto* box = w ? w->findChild<QLineEdit*>(f.target.control) : nullptr;
        if (!box) continue;
        const bool numeric = !takesWords(box);
        // And the other way: a box the record holds as a number refuses
        // letters where a user can type, or a user could save a file the
        // reader then refuses. (Locked boxes are filled by the program.)
        if (f.kind == datafiles::ValueKind::NumberText && box->isEnabled() && !box->isReadOnly())
          EXPECT_TRUE(numeric) << f.target.control.toStdString() << " is a number in the record but takes letters";
        if (!numeric) continue;
        SCOPED_TRACE(f.target.control.toStdString());
        kit::SeqWriter out;
        int k = 0;
        for (const datafiles::Statement& st : r->statements) {
          std::vector<kit::SeqValue> line;
          for (size_t i = 0; i < st.fields.size(); ++i, ++k)
            line.push_back(k == n - 1 ? kit::SeqValue::fromString(QStringLiteral("abc"))
                                      : values[static_cast<size_t>(k)]);
          out.write(line, st.end);
        }
        const QString bad = testkit::tempDir() + QStringLiteral("/letters.") + q(code);
        testkit::writeBytes(bad, out.bytes());
        const QString heldPath = testkit::tempDir() + QStringLiteral("/held");
        const auto heldBytes = [&] {
          EXPECT_TRUE(datafiles::saveRecord(*r, heldPath).ok);
          return testkit::readBytes(heldPath);
        };
        const QByteArray held = heldBytes();
        testkit::resetMessages();
        const QString problem = datafiles::loadRecord(*r, bad);
        EXPECT_TRUE(problem.contains(QStringLiteral("on line %1, value %2 is the text \"abc\"").arg(lineOfN).arg(n)))
            << problem.toStdString();
        EXPECT_TRUE(problem.contains(bad)) << problem.toStdString();
        EXPECT_TRUE(testkit::messages().empty());
        EXPECT_EQ(heldBytes(), held);  // nothing was put back
      }
      if (s.end == datafiles::Close) ++lineOfN;
    }
  });
}

// What a user can change in a record's windows, as a user changes it: the
// last option of every option group the file holds (a choice other than the
// window's first), every check box clicked, then every open field typed with
// a value of its own (a number, or words in a text), each only where the
// window lets a user reach it.
void changeEverything(const datafiles::Record& r) {
  using datafiles::Field;
  kit::Form* main = kit::Forms::find(r.window);
  for (const datafiles::OptionGroup& g : r.groups) {
    auto* last = recordwindows::optionOf(r, g.options.back());
    if (last && last->isVisible() && last->isEnabled() && !last->isChecked()) testkit::click(last);
  }
  const auto reach = [&](const Field& f) -> QWidget* {
    kit::Form* w = kit::Forms::find(recordwindows::windowOf(r, f.target));
    QWidget* c = w ? w->findChild<QWidget*>(f.target.control) : nullptr;
    return c && c->isVisible() && c->isEnabled() ? c : nullptr;
  };
  for (const datafiles::Statement& s : r.statements)
    for (const Field& f : s.fields)
      if (f.source == Field::Source::Check)
        if (auto* c = qobject_cast<QCheckBox*>(reach(f))) testkit::click(c);
  int n = 0;
  for (const datafiles::Statement& s : r.statements)
    for (const Field& f : s.fields) {
      ++n;
      auto* e = qobject_cast<QLineEdit*>(reach(f));
      if (!e || e->isReadOnly() || f.source != Field::Source::Text) continue;
      testkit::type(e, f.kind == datafiles::ValueKind::NumberText ? QString::number(10 + n * 0.25)
                                                                  : QStringLiteral("Typed %1").arg(n));
    }
  if (main) testkit::activate(main);
}

// A data file reproduces its run: the windows changed as a user changes
// them (changeEverything), saved, opened anew as the menu opens them and the
// file read back: the file saved again holds the same values, so every value
// the file holds came back into its control. The only value a read leaves
// is one that sets no result: the flange window's lock of the standard
// flange's cells, which the read opens as its read button leaves them.
TEST(Manifests, EveryRecordReadsBackWhatItSaved) {
  const std::map<std::string, std::set<size_t>> notApplied = {{"flg", {55}}};
  forEveryRecord([&](const datafiles::Record& r, const char* code) {
    changeEverything(r);
    testkit::resetMessages();
    const QString path = testkit::saveRecordFile(r, code);
    const std::vector<kit::SeqValue> saved = kit::readSeqValues(testkit::readBytes(path));
    ASSERT_EQ(static_cast<int>(saved.size()), r.writtenCount());
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    recordwindows::openForSaving(r);
    ASSERT_EQ(datafiles::loadRecord(r, path).toStdString(), "");
    const std::vector<kit::SeqValue> again =
        kit::readSeqValues(testkit::readBytes(testkit::saveRecordFile(r, (std::string(code) + ".again").c_str())));
    ASSERT_EQ(again.size(), saved.size());
    const auto skip = notApplied.find(code);
    for (size_t i = 0; i < saved.size(); ++i)
      if (static_cast<int>(i) < r.layout().readCount && (skip == notApplied.end() || !skip->second.count(i + 1)))
        EXPECT_EQ(again[i].toText().toStdString(), saved[i].toText().toStdString()) << "value " << i + 1;
  });
}

}  // namespace

namespace {

// Text copied from a word processor or a table as a user pastes it: a manual
// line break, a page break, a unit separator, DEL, NUL, a tab, a paragraph's
// CR LF and a double quote (which a data file cannot hold); then a paragraph
// pasted after it, its break before and after it.
const QString kPasted = QString::fromUtf16(u"Line 1\u000bLine 2\u000cA\u001fB\u007fC") + QChar(0) +
                        QString::fromUtf16(u"D\tE \"F\"\r\nG");
const QString kPastedAfter = QStringLiteral("\r\nLast line\r\n");

// The text a field holds after both pastes: Qt cuts a paste to what the
// field's longest text leaves room for, then the field keeps one line.
QString heldAfterPastes(const QLineEdit* e) {
  const QString first = kit::oneLineText(kPasted.left(e->maxLength()));
  return kit::oneLineText(first + kPastedAfter.left(e->maxLength() - first.size()));
}

// Both texts pasted with Ctrl+V, the first over the whole text, the second at
// its end; a field the window hides gets them as the program sets a text.
void pasteBoth(kit::Form* window, QLineEdit* e) {
  if (!e->isVisible() || !e->isEnabled()) {
    e->setText(kPasted);
    e->end(false);
    e->insert(kPastedAfter);
    return;
  }
  testkit::activate(window);
  e->setFocus();
  QApplication::clipboard()->setText(kPasted);
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
  QApplication::clipboard()->setText(kPastedAfter);
  QTest::keyClick(e, Qt::Key_End);
  QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
}

// The Print Data field that keeps its title in the label `label` of
// `window`, the dialog opened for that window's tag; nullptr for a label
// that keeps no title.
QLineEdit* titleFieldFor(kit::Form* window, const QString& label, QPushButton* printButton) {
  for (const app::ModuleSpec& m : app::modules())
    for (const app::PrintTitleSpec& p : m.printTitles) {
      if (window->objectName() != QLatin1String(p.window)) continue;
      const bool first = p.line1 && label == QLatin1String(p.line1);
      if (!first && !(p.line2 && label == QLatin1String(p.line2))) continue;
      Printdata* d = Printdata::open(QString::fromLatin1(p.tag), printButton);
      return first ? d->Txttitl1() : d->txttitl2();
    }
  return nullptr;
}

struct Pasted {
  int value;       // from 1, in file order
  QString prompt;  // what names it to the user
  QString held;    // its text after the pastes
  QWidget* control;
  QString text() const {
    if (auto* e = qobject_cast<QLineEdit*>(control)) return e->text();
    return static_cast<QLabel*>(control)->text();
  }
};

// Pastes into every free-text field of the record's windows (a title kept
// on the module window through the Print Data field it is typed in).
std::vector<Pasted> pasteIntoEveryTextField(const datafiles::Record& r) {
  std::vector<Pasted> out;
  QHash<QWidget*, Pasted> done;
  int n = 0;
  for (const datafiles::Statement& s : r.statements)
    for (const datafiles::Field& f : s.fields) {
      if (++n > r.layout().readCount || f.source != datafiles::Field::Source::Text ||
          f.kind == datafiles::ValueKind::NumberText)
        continue;
      kit::Form* w = kit::Forms::find(recordwindows::windowOf(r, f.target));
      QWidget* c = w ? w->findChild<QWidget*>(f.target.control) : nullptr;
      if (done.contains(c)) {
        out.push_back(done[c]);
        out.back().value = n;
        continue;
      }
      SCOPED_TRACE(f.target.control.toStdString());
      Pasted p{n, {}, {}, c};
      if (auto* e = qobject_cast<QLineEdit*>(c)) {
        if (e->isReadOnly() || !takesWords(e)) continue;
        pasteBoth(w, e);
        p.prompt = kit::fieldCaption(e);
        p.held = heldAfterPastes(e);
      } else if (qobject_cast<QLabel*>(c)) {
        QPushButton print(w);
        print.show();
        QLineEdit* title = titleFieldFor(w, f.target.control, &print);
        if (!title) continue;
        pasteBoth(kit::Forms::find(QString::fromLatin1(Printdata::kName)), title);
        p.prompt = Printdata::titleFieldOf(w->objectName(), f.target.control);
        p.held = heldAfterPastes(title);
        kit::Forms::unload(QString::fromLatin1(Printdata::kName));
      } else {
        continue;
      }
      EXPECT_EQ(p.text().toStdString(), p.held.toStdString());
      if (auto* e = qobject_cast<QLineEdit*>(c)) EXPECT_FALSE(e->accessibleName().isEmpty()) << "a field without its prompt";
      done.insert(c, p);
      out.push_back(p);
    }
  return out;
}

// The record's values as its statements write them, each put through `change`.
QByteArray rewritten(const datafiles::Record& r, std::vector<kit::SeqValue> values,
                     const std::function<void(int, kit::SeqValue&)>& change) {
  kit::SeqWriter out;
  int k = 0;
  for (const datafiles::Statement& st : r.statements) {
    std::vector<kit::SeqValue> line;
    for (size_t i = 0; i < st.fields.size(); ++i, ++k) {
      change(k + 1, values[static_cast<size_t>(k)]);
      line.push_back(values[static_cast<size_t>(k)]);
    }
    out.write(line, st.end);
  }
  return out.bytes();
}

// Text copied from another program and pasted into every free-text field of
// every module that its data file holds: each field keeps one line as it is
// pasted, the save names each field whose double quote became an apostrophe
// by its prompt with the text the file holds, and the file reads back into
// the same design. A file of the earlier shape, a manual line break saved
// raw in each of those texts, is read too: a space for each, every field
// named.
TEST(Manifests, TextsPastedFromOtherProgramsSaveAndReadBack) {
  const std::map<std::string, std::set<size_t>> notApplied = {{"flg", {55}}};
  forEveryRecord([&](const datafiles::Record& r, const char* code) {
    changeEverything(r);
    const std::vector<Pasted> pasted = pasteIntoEveryTextField(r);
    ASSERT_FALSE(pasted.empty()) << "no free-text field";
    testkit::resetMessages();
    const QString path = testkit::tempDir() + QStringLiteral("/pasted.") + QString::fromLatin1(code);
    const datafiles::SaveResult res = datafiles::saveRecord(r, path);
    ASSERT_TRUE(res.ok) << res.error.toStdString();
    QStringList said;
    for (const Pasted& p : pasted)
      if (p.held.contains(QLatin1Char('"')))
        said << QStringLiteral("%1 was saved as \"%2\": a data file holds no double quote (each saved as an "
                               "apostrophe).")
                    .arg(p.prompt, QString(p.held).replace(QLatin1Char('"'), QLatin1Char('\'')));
    EXPECT_EQ(res.notice.toStdString(), said.join(QLatin1Char('\n')).toStdString());
    const QByteArray bytes = testkit::readBytes(path);
    const datafiles::RecordCheck check = datafiles::checkRecord(bytes, r.layout());
    ASSERT_TRUE(check.ok()) << check.problem.toStdString();
    EXPECT_TRUE(check.controlsAsSpaces.empty());
    const std::vector<kit::SeqValue> saved = kit::readSeqValues(bytes);

    // Read into the windows opened anew, then as an earlier version wrote it.
    // What the reading says besides a note of control characters (a
    // module's own word on its case) is said of both files alike.
    QStringList toldOfSaved;
    const auto readBack = [&](const QString& file, const QString& note) {
      kit::Forms::unloadAll();
      testkit::flushDeletes();
      recordwindows::openForSaving(r);
      testkit::resetMessages();
      ASSERT_EQ(datafiles::loadRecord(r, file).toStdString(), "");
      QStringList messages;
      for (const kit::MsgRequest& m : testkit::messages()) messages << m.text;
      if (note.isEmpty()) toldOfSaved = messages;
      else EXPECT_EQ(messages.join(QLatin1Char('\n')).toStdString(), (toldOfSaved + QStringList{note}).join(QLatin1Char('\n')).toStdString());
      const datafiles::SaveResult again = datafiles::saveRecord(r, path + QStringLiteral(".again"));
      ASSERT_TRUE(again.ok);
      EXPECT_EQ(again.notice.toStdString(), "");
      const std::vector<kit::SeqValue> values = kit::readSeqValues(testkit::readBytes(path + QStringLiteral(".again")));
      ASSERT_EQ(values.size(), saved.size());
      const auto skip = notApplied.find(code);
      for (size_t i = 0; i < saved.size(); ++i)
        if (static_cast<int>(i) < r.layout().readCount && (skip == notApplied.end() || !skip->second.count(i + 1)))
          EXPECT_EQ(values[i].toText().toStdString(), saved[i].toText().toStdString()) << "value " << i + 1;
    };
    {
      SCOPED_TRACE("as saved");
      readBack(path, {});
      for (const QString& m : toldOfSaved) EXPECT_FALSE(m.contains(QStringLiteral("control character"))) << m.toStdString();
    }
    QStringList prompts;
    std::set<int> broken;
    for (const Pasted& p : pasted)
      if (p.held.contains(QLatin1Char(' '))) {
        broken.insert(p.value);
        prompts << p.prompt;
      }
    prompts.removeDuplicates();
    const QString older = path + QStringLiteral(".older");
    testkit::writeBytes(older, rewritten(r, saved, [&](int n, kit::SeqValue& v) {
                          if (broken.count(n)) v.text.replace(v.text.indexOf(QLatin1Char(' ')), 1, QChar(0x0B));
                        }));
    const QString last = prompts.takeLast();
    const QString fields = prompts.isEmpty() ? last : prompts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    SCOPED_TRACE("an earlier version's file");
    readBack(older, QStringLiteral("The file holds a control character (such as a word processor's manual line "
                                   "break, which an earlier version saved as it was pasted) in %1: each was read "
                                   "as a space.")
                        .arg(fields));
  });
}

}  // namespace
