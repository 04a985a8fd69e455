// Every window of every module's manifest that a run fills, with each result
// at its longest, reads where it stands: the worked cases of the module tests
// (and the cases below, whose results take their longest words: a failing
// verdict, a place between a table's points) are run as a user runs them,
// then every caption a run wrote is given the widest number its digits can
// grow to, and once the window is drawn (the captions fitted as drawn) no
// caption's text, as the font draws it with its alignment and word wrap,
// runs into another's, past its own box or out of its frame, or is set below
// 7 points.
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "app/formmain.h"
#include "kit/ui/accessible.h"
#include "kit/ui/forms.h"
#include "testkit.h"
#include "windowwalk.h"
#include "workedcases.h"

namespace {

using testkit::Case;

// Cases whose results take words longer than a worked case's: run after the
// worked cases of their window.
const std::multimap<QString, Case>& longestWordCases() {
  static const std::multimap<QString, Case> all = {
      // A Z offset whose peak lies between the table's points and over SA:
      // "264.574 MPa, Node 3, 98 % along its elbow, over SA".
      {QStringLiteral("Pipeloop"),
       {"si",
        {{"Optsi"}, {"Optzloop"}, {"india", "610"}, {"inwall", "9.53"}, {"inemod", "203000"}, {"scin", "138"}, {"SHin", "138"},
         {"fcin", "1.0"}, {"basetemp", "20"}, {"Optemp", "120"}, {"Material", "Carbon steel"},
         {"expansion", "0.00001"}, {"infric", "0"}, {"inrad", "915"}, {"indima", "13.725"}, {"indimb", "3.66"},
         {"indimc", "1.83"}, {"dxa", "-70.7"}, {"dza", "-70.7"}, {"Command4"}}}},
      // The saved VIII-1 ring joint executed, then its matching blind.
      {QStringLiteral("Flangeinput1"), {"si", {{"Commandexec"}, {"asmeout1/Command3"}}, "si_asme_rtj.flg"}},
  };
  return all;
}

// A label by its frame, name and turn among the labels of that name there.
QString keyOf(const QLabel* l, QHash<QString, int>& turns) {
  const QString at = l->parentWidget()->objectName() + QLatin1Char('/') + l->objectName();
  return at + QLatin1Char('#') + QString::number(turns[at]++);
}

using Texts = QHash<QString, QString>;
// Each module window's captions as it opens.
QHash<QString, Texts>& designs() {
  static QHash<QString, Texts> all;
  return all;
}

Texts captionsOf(const QWidget* window) {
  Texts out;
  QHash<QString, int> turns;
  for (const QLabel* l : window->findChildren<QLabel*>()) out.insert(keyOf(l, turns), l->text());
  return out;
}

// A number in a caption, not part of a name ("B31.3", "Label5", "10^6") or
// an exponent: its sign, its digits and point, its exponent.
const QRegularExpression& numberInText() {
  static const QRegularExpression n(
      QStringLiteral("(?<![\\w.^])(?<![eE][-+])([-+]?)(\\d++\\.?\\d*+|\\.\\d++)( ?[eE][-+]?\\d++)?"));
  return n;
}

// A value's caption at its longest: each number a digit longer (the value
// grown tenfold, a place's node or percentage), the value it starts with
// signed besides; a mantissa keeps its one digit. A caption that does not
// start with its value (a note, a code's reference, a unit) stays as written.
QString longest(const QString& text) {
  const QRegularExpressionMatch lead = numberInText().match(text);
  if (!lead.hasMatch() || !text.left(lead.capturedStart()).trimmed().isEmpty()) return text;
  QString out;
  qsizetype from = 0;
  for (auto it = numberInText().globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += text.mid(from, m.capturedStart() - from);
    const bool first = m.capturedStart() == lead.capturedStart();
    out += (m.captured(1).isEmpty() && first ? QStringLiteral("-") : m.captured(1)) +
           (m.capturedLength(3) > 0 ? QString() : QStringLiteral("8")) + m.captured(2) + m.captured(3);
    from = m.capturedEnd();
  }
  return out + text.mid(from);
}

// Every caption of the window a run wrote (one that reads otherwise than as
// the window opens) at its longest; the captions as the run wrote them, to
// put back (a window may read a run's caption at its next run).
using Written = std::vector<std::pair<QPointer<QLabel>, QString>>;
Written stretchWhatARunWrote(QWidget* window) {
  const Texts& design = designs()[window->objectName()];
  QHash<QString, int> turns;
  Written written;
  for (QLabel* l : window->findChildren<QLabel*>()) {
    const QString key = keyOf(l, turns);
    const auto was = design.constFind(key);
    if (l->text().isEmpty() || (was != design.cend() && *was == l->text())) continue;
    written.emplace_back(l, l->text());
    l->setText(longest(l->text()));
  }
  return written;
}

// The window drawn (each caption fitted as it is drawn), then what cannot be
// read where it stands.
QStringList unreadableWhereItStands(QWidget* window) {
  window->grab();
  QApplication::processEvents();
  return testkit::overlappingCaptions(window) + testkit::captionsRunningOut(window) + testkit::unreadableCaptions(window);
}

// Looks at every window on view a run filled, its results at their longest.
void lookAtTheFilled(const std::string& when, std::set<QString>& filled) {
  static int pictures = 0;
  for (kit::Form* f : kit::Forms::loaded()) {
    if (!f->isVisible() || qobject_cast<formmain*>(f) || !designs().contains(f->objectName())) continue;
    const Written written = stretchWhatARunWrote(f);
    if (written.empty()) continue;
    SCOPED_TRACE(when + " " + f->objectName().toStdString());
    const QStringList found = unreadableWhereItStands(f);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    filled.insert(f->objectName());
    testkit::savePng(f, QStringLiteral("longest_%1_%2").arg(++pictures, 3, 10, QLatin1Char('0')).arg(f->objectName()));
    for (const auto& [label, text] : written)
      if (label) label->setText(text);
  }
}

TEST(LongestResultsWalk, EveryResultReadsWhereItStandsWithPictures) {
  testkit::walkModuleWindows([](kit::Form* f) { designs().insert(f->objectName(), captionsOf(f)); });
  std::set<QString> filled;
  QString first;
  testkit::walkModuleWindows(
      [&](kit::Form* f) {
        std::vector<const Case*> worked;
        for (const auto* table : {&testkit::workedCases(), &longestWordCases()}) {
          const auto [from, to] = table->equal_range(f->objectName());
          for (auto it = from; it != to; ++it) worked.push_back(&it->second);
        }
        if (worked.empty() && f->objectName() == first) worked.push_back(nullptr);
        for (size_t i = 0; i < worked.size(); ++i) {
          testkit::runCase(f, worked[i]);
          lookAtTheFilled(f->objectName().toStdString() + " case " + std::to_string(i + 1), filled);
        }
        lookAtTheFilled(f->objectName().toStdString() + " shown", filled);
      },
      [&](const char* window) {
        first = QString::fromLatin1(window);
        const auto c = testkit::workedCases().find(first);
        app::mainMenu()->setUnits(QString::fromLatin1(c == testkit::workedCases().end() ? "si" : c->second.units));
      });
}

}  // namespace
