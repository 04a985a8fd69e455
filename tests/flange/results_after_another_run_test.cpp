// Results shown after another case's results (and a refused Execute between
// them) are those of a first Execute of the second case in a new session:
// every label of every window the run leaves open, its text, whether it
// shows, its colour, its place and size and the name a screen reader hears.
// A window kept from the first case and filled again must hold nothing of it.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <map>
#include <string>

#include "app/formmain.h"
#include "design_window_fixture.h"
#include "kit/ui/msgbox.h"

namespace {

struct Pair {
  const char* a;
  const char* aCode;
  const char* b;
  const char* bCode;
};

// Each window the run left loaded but the menu and the design window, by
// window and control: whether the window shows, and each label's and
// button's state.
using Shown = std::map<std::string, std::string>;

Shown shownResults() {
  Shown out;
  const auto put = [&out](const QString& key, const QString& state) { out[key.toStdString()] = state.toStdString(); };
  for (kit::Form* f : kit::Forms::loaded()) {
    const QString win = f->objectName();
    if (win == QLatin1String("Flangeinput1") || qobject_cast<formmain*>(f)) continue;
    put(win, QStringLiteral("shown=%1").arg(f->isVisible()));
    for (QLabel* l : f->findChildren<QLabel*>()) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
      const QRect g = l->geometry();
      put(win + "." + l->objectName(),
          QStringLiteral("[%1] shown=%2 fore=%3 at=%4,%5 %6x%7 failing=%8 heard=[%9]")
              .arg(l->text())
              .arg(l->isVisibleTo(f))
              .arg(l->palette().color(l->foregroundRole()).name())
              .arg(g.x())
              .arg(g.y())
              .arg(g.width())
              .arg(g.height())
              .arg(l->property("failing").toString(), a ? a->text(QAccessible::Name) : QString()));
    }
    for (QPushButton* b : f->findChildren<QPushButton*>())
      put(win + "." + b->objectName(), QStringLiteral("enabled=%1 shown=%2").arg(b->isEnabled()).arg(b->isVisibleTo(f)));
  }
  return out;
}

class ResultsAfterAnotherRun : public flangeui_test::DesignWindow, public testing::WithParamInterface<Pair> {
 protected:
  void TearDown() override { closeAll(); }
  // Every window but the menu unloaded, as a new session starts.
  static void closeAll() {
    for (kit::Form* f : kit::Forms::loaded())
      if (!qobject_cast<formmain*>(f)) kit::Forms::unload(f);
    testkit::flushDeletes();
  }
  QStringList inputs() const {
    QStringList out;
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) out << e->objectName() + "=" + e->text();
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      if (b->isCheckable()) out << b->objectName() + (b->isChecked() ? " on" : " off");
    return out;
  }
  // The case typed over whatever the window holds: every cell emptied first
  // (those the case leaves unreachable too; the bolt modulus keeps the
  // window's own value, hidden under the codes that do not read it), the
  // options a user can reach clicked, the code before and after the type it
  // may restrict.
  void typeOver(const hand::Case& k, const char* code) {
    open(k.si);
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
      if (e->objectName().startsWith(QLatin1String("Text"), Qt::CaseInsensitive) &&
          !e->objectName().startsWith(QLatin1String("Texttitl")) && e->objectName() != QLatin1String("Textdef") &&
          e->objectName() != QLatin1String("Texteb"))
        e->clear();
    const std::string t = k.type;
    const char* facing = k.fullFace ? "Optfullf" : t == "flat" ? "Optflatf" : "Optrfflat";
    for (const char* o : {"Commuser", code, t == "wn" ? "Optwn" : t == "so" ? "Optso" : "Optflatpl", facing, code,
                          k.load == 'p' ? "Optponly" : k.load == 'c' ? "Optcomb" : "Optpw"})
      if (auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(o)); b && b->isEnabled() && !b->isChecked()) click(o);
    for (const hand::Cell& c : k.cells)
      if (w->findChild<QLineEdit*>(QString::fromLatin1(c.name)) && reachable(c.name))
        type(c.name, kit::generalText(c.value));
    fillLeftOut(k.si);
  }
  Shown run(const char* name, const char* code) {
    typeOver(hand::byName(name), code);
    execute();
    return shownResults();
  }
};

TEST_P(ResultsAfterAnotherRun, MatchTheFirstRunOfTheCase) {
  const Pair& p = GetParam();
  const Shown first = run(p.a, p.aCode);
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1")) << p.a;
  // Refused between the two: no bolts.
  type("Textnb", "0");
  testkit::messages().clear();
  execute();
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
  const Shown after = run(p.b, p.bCode);
  const QStringList typed = inputs();
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1")) << p.b;
  EXPECT_NE(first, after) << "the two cases show the same results: the pair proves nothing";

  closeAll();
  const Shown fresh = run(p.b, p.bCode);
  ASSERT_EQ(inputs().join('\n').toStdString(), typed.join('\n').toStdString()) << "the second case was typed differently";
  for (const auto& [control, state] : fresh) {
    const auto kept = after.find(control);
    EXPECT_EQ(kept == after.end() ? "(not there)" : kept->second, state) << control;
  }
  for (const auto& [control, state] : after)
    EXPECT_TRUE(fresh.contains(control)) << control << " is left over from the first case: " << state;
}

// Across the codes, the flange types, facings and both unit systems. A flat
// plate or a full face after a weld neck or slip-on shows fewer rows; the
// corroded slip-on's warnings window is not there after it; a flat plate
// before a weld neck leaves rows hidden that the weld neck shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsAfterAnotherRun,
    testing::Values(Pair{"GoldenWeldNeck", "Optasme", "SpacingOnlyFails", "Optasme"},
                    Pair{"ThinWeldNeck", "Optasme2", "FlatPlate", "Optasme2"},
                    Pair{"FlatPlate", "Optasme", "GoldenWeldNeck", "Optasme2"},
                    Pair{"FullFaceWeldNeckSI", "Optasme", "FlatPlateSI", "Optasme"},
                    Pair{"SlipOnSI", "Opt5500", "FullFaceSlipOnSI", "Optcen"},
                    Pair{"CorrodedSlipOnSI", "Optasme2", "GoldenWeldNeckSI", "Optasme"}),
    [](const testing::TestParamInfo<Pair>& i) { return std::string(i.param.a) + "Then" + i.param.b; });

}  // namespace
