// Cells narrower than their numbers: every input cell of the entry and
// results windows shows a value set from code from its first digit and
// carries the whole value as tooltip; typing into a cell is left alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QKeyEvent>

#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

struct WindowCase {
  const char* window;
  const char* loadFirst;  // the window that opens it, or nullptr
};

class CellTextStart : public ::testing::TestWithParam<WindowCase> {
 protected:
  QList<QLineEdit*> cells() {
    if (GetParam().loadFirst) kit::Forms::load(QString::fromLatin1(GetParam().loadFirst));
    kit::Form* w = kit::Forms::load(QString::fromLatin1(GetParam().window));
    EXPECT_NE(w, nullptr);
    return w ? w->findChildren<QLineEdit*>() : QList<QLineEdit*>{};
  }
};

TEST_P(CellTextStart, LongValueSetFromCodeShowsItsStart) {
  const QList<QLineEdit*> all = cells();
  ASSERT_FALSE(all.isEmpty());
  const QString value = QStringLiteral("0.43185012345678901234567890");
  for (QLineEdit* cell : all) {
    cell->setText(value);
    if (cell->text().size() < 2) continue;  // a cell that refuses or clears the value
    EXPECT_EQ(cell->cursorPosition(), 0) << cell->objectName().toStdString();
    EXPECT_EQ(cell->toolTip(), cell->text()) << cell->objectName().toStdString();
  }
}

TEST_P(CellTextStart, TypingKeepsTheCaretAndLeavingShowsTheStart) {
  QLineEdit* cell = nullptr;
  for (QLineEdit* c : cells())
    if (c->isEnabled() && !c->isReadOnly()) { cell = c; break; }
  ASSERT_NE(cell, nullptr);
  cell->clear();
  for (QChar c : QStringLiteral("12.5")) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(cell, &key);
  }
  EXPECT_EQ(cell->text(), QStringLiteral("12.5"));
  EXPECT_EQ(cell->cursorPosition(), 4);
  EXPECT_EQ(cell->toolTip(), QStringLiteral("12.5"));
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(cell, &out);
  EXPECT_EQ(cell->cursorPosition(), 0);
}

// Captions placed at fixed positions show all their text: on one line, or
// wrapped within the label's height, once drawn.
TEST_P(CellTextStart, EveryPlacedCaptionShowsAllItsTextWithPictures) {
  cells();
  kit::Form* w = kit::Forms::find(QString::fromLatin1(GetParam().window));
  ASSERT_NE(w, nullptr);
  testkit::savePng(w, QStringLiteral("captions_") + QString::fromLatin1(GetParam().window));
  for (QLabel* l : w->findChildren<QLabel*>()) {
    QWidget* p = l->parentWidget();
    if (!l->isVisibleTo(w) || l->text().isEmpty() || l->textFormat() == Qt::RichText || (p->layout() && p->layout()->indexOf(l) >= 0))
      continue;
    const int need = l->wordWrap() ? l->heightForWidth(l->width()) : l->fontMetrics().horizontalAdvance(l->text());
    const int room = l->wordWrap() ? l->height() : l->contentsRect().width();
    EXPECT_LE(need, room) << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, CellTextStart,
                         ::testing::Values(WindowCase{"Flangeinput1", nullptr}, WindowCase{"blindflange", nullptr},
                                           WindowCase{"pipedata", nullptr}, WindowCase{"Sifcalc", "pipedata"}),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace
