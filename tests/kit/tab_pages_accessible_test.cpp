// A tab set to a screen reader: only the page shown is a child of the
// pages, its labels with it, and the tab list's scroll buttons only while
// they show (Qt listed every page, with all its labels, and both buttons,
// hidden and of no size where every tab fits). Choosing another tab lists
// that page instead; every tab of the list is reached and found again by
// its index.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

class TabbedForm : public kit::Form {
 public:
  static constexpr const char* kName = "tabbedform";
  TabbedForm() : kit::Form(QString::fromLatin1(kName)) {
    resize(500, 300);
    tabs = new QTabWidget(this);
    tabs->setGeometry(10, 10, 400, 250);
    for (const char* page : {"Schematic", "Hub", "Clamp"}) {
      auto* holder = new QWidget;
      holder->setObjectName(QString::fromLatin1(page));
      for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QStringLiteral("%1 %2").arg(QString::fromLatin1(page)).arg(i), holder);
        l->setGeometry(10, 10 + 30 * i, 120, 20);
      }
      tabs->addTab(holder, QString::fromLatin1(page));
    }
  }
  QTabWidget* tabs = nullptr;
};

// The widgets an object lists as its children (a tab, no widget, as null).
QList<QObject*> childrenOf(QAccessibleInterface* a) {
  QList<QObject*> out;
  for (int i = 0; a && i < a->childCount(); ++i)
    if (QAccessibleInterface* c = a->child(i)) out << c->object();
  return out;
}

QAccessibleInterface* of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

TEST(TabPagesAccessible, OnlyThePageShownAndTheButtonsShowingAreChildren) {
  auto* w = kit::form<TabbedForm>();
  w->show();
  QApplication::processEvents();
  QTabBar* bar = w->tabs->tabBar();
  QWidget* pages = w->tabs->widget(0)->parentWidget();
  for (int shown = 0; shown < 3; ++shown) {
    SCOPED_TRACE(shown);
    w->tabs->setCurrentIndex(shown);
    QApplication::processEvents();
    EXPECT_EQ(childrenOf(of(pages)), (QList<QObject*>{w->tabs->widget(shown)}));
    for (int hidden = 0; hidden < 3; ++hidden)
      if (hidden != shown) EXPECT_EQ(of(w->tabs->widget(hidden))->childCount(), 0) << hidden;
    EXPECT_EQ(of(w->tabs->widget(shown))->childCount(), 3);
  }
  // Every tab fits: the scroll buttons are hidden, and listed by no one.
  QAccessibleInterface* list = of(bar);
  ASSERT_EQ(list->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    QAccessibleInterface* tab = list->child(i);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->role(), QAccessible::PageTab);
    EXPECT_EQ(tab->text(QAccessible::Name), bar->tabText(i));
    EXPECT_EQ(list->indexOfChild(tab), i);
    EXPECT_EQ(tab->parent(), list);
  }
  // Too narrow for its tabs: the buttons show, and are listed after them.
  w->tabs->resize(60, 250);
  QApplication::processEvents();
  const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
  int showing = 0;
  for (QToolButton* b : buttons) showing += b->isVisible();
  ASSERT_GT(showing, 0);
  EXPECT_EQ(list->childCount(), 3 + showing);
  for (QToolButton* b : buttons)
    EXPECT_EQ(list->indexOfChild(of(b)) >= 3, b->isVisible()) << b->objectName().toStdString();
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

}  // namespace
