// Every list that acts on its row, driven as a user drives it: the arrow keys
// browse it and nothing happens; Enter, a click on the row's rectangle or a
// double click takes the row, and each shows the same thing for it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "app/formmain.h"
#include "flange/en1591/en1591.h"
#include "flange/en1591/en1591matdata.h"
#include "flange/input/flghelpfile.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/wallthk/wallthkin.h"
#include "quickcalc/qcalcexp.h"
#include "tables/pipedata/pipedata.h"
#include "tables/standard/compdims.h"
#include "tables/standard/valvedims.h"
#include "testkit.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A window opened with its list filled and shown; what the window shows for
// the row in effect.
struct ListCase {
  const char* name;
  std::function<kit::ListBox*()> open;
  std::function<QString()> seen;
  int row;           // the row browsed to and taken
  const char* took;  // what the window shows once that row is taken
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

enum class Take { Enter, KeypadEnter, Click, DoubleClick };

template <class T>
T* shown(const char* units = "eng") {
  app::mainMenu()->setUnits(QString::fromLatin1(units));
  T* w = kit::form<T>();
  w->show();
  return w;
}
QString labelOf(QWidget* w, const char* name) { return kit::control<QLabel>(w, name)->text().trimmed(); }
QString fieldOf(QWidget* w, const char* name) { return kit::control<QLineEdit>(w, name)->text(); }

EN15912main* en1591() {
  auto* m = kit::form<EN15912main>();
  m->show();
  return m;
}

const ListCase kLists[] = {
    // NPS 1 Sch 40: wall 0.133 in. = 3.3782 mm.
    {"pipe_data",
     [] {
       auto* w = shown<pipedata>("si");
       testkit::clickRow(w->pipelist, 0);
       return w->pipelist;
     },
     [] { return labelOf(kit::Forms::find<pipedata>(), "Lblwallthk"); }, 2, "3.3782"},
    // The third row: NPS 2.
    {"equal_fittings", [] { return shown<compdims>()->singlist(); },
     [] { return labelOf(kit::Forms::find<compdims>(), "Label10"); }, 2, "2.00"},
    {"valves", [] { return shown<valvedims>()->vlvlist(); },
     [] { return labelOf(kit::Forms::find<valvedims>(), "Label70"); }, 100, "1500"},
    {"metric_bolts",
     [] {
       auto* m = en1591();
       auto* bolts = kit::Forms::find<EN15912bolts>();
       testkit::click(m->Commbolts);
       testkit::click(bolts->Option8);
       return bolts->Listboltdata;
     },
     [] { return kit::Forms::find<EN15912bolts>()->Textdb0->text(); }, 7, "20"},
    {"gaskets",
     [] {
       auto* m = en1591();
       auto* gasket = kit::Forms::find<EN15912gasket>();
       testkit::click(m->Commgasket);
       testkit::click(gasket->Optflat);
       testkit::click(gasket->Option13);
       testkit::click(gasket->Option19);
       return gasket->Listg[0];
     },
     [] { return kit::Forms::find<EN15912gasket>()->Labelgasdesc->text().trimmed(); }, 2, "Rubber only"},
    // A350 LF1 at 200 deg C: 20000 psi = 137.895 MPa.
    {"flange_materials",
     [] {
       auto* m = en1591();
       testkit::click(m->Commbody);
       testkit::click(kit::Forms::find<EN15912body>()->Commmatdata);
       return kit::Forms::find<EN1591matdata>()->listflgmat;
     },
     [] { return labelOf(kit::Forms::find<EN1591matdata>(), "fsc"); }, 2, "137.89"},
    // A material taken makes the results stale: they are cleared.
    {"expansion_materials",
     [] {
       auto* w = shown<qcalcexp>("si");
       testkit::type(w->basetemp, QStringLiteral("20"));
       testkit::type(w->destemp, QStringLiteral("100"));
       testkit::clickRow(w->matlist, 0);
       testkit::click(w->Execute);
       return w->matlist;
     },
     [] { return kit::Forms::find<qcalcexp>()->linexp->text(); }, 2, "0.0"},
    {"wall_sizes",
     [] {
       auto* w = shown<wallthkin>();
       for (const char* o : {"Opt313", "Optmanysize"}) testkit::click(kit::control<QWidget>(w, o));
       return kit::control<kit::ListBox>(w, "Listmin");
     },
     [] { return labelOf(kit::Forms::find<wallthkin>(), "Label57"); }, 8, "2in nb."},
    {"help_topics", [] { return kit::control<kit::ListBox>(shown<flghelpfile>(), "lsttopics"); },
     [] { return QString::number(kit::Forms::find<flghelpfile>()->tabs()->currentIndex()); }, 2, "2"},
};

class ListPick : public testing::TestWithParam<std::tuple<ListCase, Take>> {};

TEST_P(ListPick, ArrowsBrowseOnlyAndTheRowIsTakenByEnterOrTheMouse) {
  const auto& [c, take] = GetParam();
  kit::ListBox* list = c.open();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  const QString before = c.seen();
  ASSERT_NE(before, QString::fromUtf8(c.took)) << "the row taken would show nothing new";
  testkit::activate(list->window());
  list->setFocus(Qt::TabFocusReason);
  const int from = list->currentRow();
  ASSERT_GE(from, 0);
  // Down to the row, and past it and back, as one reading the list does.
  const Qt::Key toward = from < c.row ? Qt::Key_Down : Qt::Key_Up;
  for (int i = 0; i < 200 && list->currentRow() != c.row; ++i) QTest::keyClick(list, toward);
  QTest::keyClick(list, Qt::Key_End);
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < 200 && list->currentRow() != c.row; ++i) QTest::keyClick(list, Qt::Key_Down);
  ASSERT_EQ(list->currentRow(), c.row);
  ASSERT_EQ(list->selectedItems().value(0), list->item(c.row));
  EXPECT_EQ(c.seen(), before);
  switch (take) {
    case Take::Enter: QTest::keyClick(list, Qt::Key_Return); break;
    case Take::KeypadEnter: QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier); break;
    case Take::Click: testkit::clickRow(list, c.row); break;
    case Take::DoubleClick: testkit::doubleClickRow(list, c.row); break;
  }
  EXPECT_EQ(c.seen().left(int(qstrlen(c.took))), QString::fromUtf8(c.took)) << list->item(c.row)->text().toStdString();
  EXPECT_EQ(list->listIndex(), c.row);
}

std::string listPickName(const testing::TestParamInfo<std::tuple<ListCase, Take>>& info) {
  static const char* const kTake[] = {"enter", "keypad_enter", "click", "double_click"};
  return std::string(std::get<0>(info.param).name) + "_" + kTake[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Lists, ListPick,
                         testing::Combine(testing::ValuesIn(kLists),
                                          testing::Values(Take::Enter, Take::KeypadEnter, Take::Click,
                                                          Take::DoubleClick)),
                         listPickName);

}  // namespace
