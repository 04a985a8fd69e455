#pragma once
// The pipe support window opened as the main menu opens it, driven the way a
// user drives it: mouse clicks on options, buttons and the tick box, key
// clicks into the boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/formmain.h"
#include "kit/captionsheet.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/supports/supports.h"
#include "testkit.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class SupportWindow : public testing::Test {
 protected:
  using Entries = std::vector<std::pair<const char*, const char*>>;

  Supports* open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    w = kit::form<Supports>();
    w->show();
    return w;
  }
  QLineEdit* box(const char* n) const { return kit::control<QLineEdit>(w, n); }
  QString text(const char* n) const { return box(n)->text(); }
  QString lbl(const char* n) const { return kit::control<QLabel>(w, n)->text(); }
  bool shown(const char* n) const { return kit::control<QWidget>(w, n)->isVisibleTo(w); }
  bool enabled(const char* n) const { return kit::control<QWidget>(w, n)->isEnabled(); }
  bool chosen(const char* n) const { return kit::control<kit::OptionButton>(w, n)->value(); }
  int colour(const char* n) const { return testkit::lettersSaid(kit::control<QLabel>(w, n)); }
  // A click on the option's round mark or the tick box's square.
  void choose(const char* n) {
    auto* o = kit::control<QWidget>(w, n);
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
  }
  void press(const char* n) {
    auto* b = kit::control<QPushButton>(w, n);
    ASSERT_TRUE(b->isVisibleTo(w) && b->isEnabled()) << n;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  }
  // Select the box's text and type over it (an empty text deletes it). A
  // number with an exponent is pasted, as "1e" alone is refused while typing.
  void type(const char* n, const QString& t) {
    QLineEdit* e = box(n);
    QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (t.isEmpty()) {
      QTest::keyClick(e, Qt::Key_Delete);
    } else if (t.contains(QLatin1Char('e'))) {
      QApplication::clipboard()->setText(t);
      QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(e, t);
    }
  }
  void enter(const Entries& entries) {
    for (const auto& [n, v] : entries) type(n, QString::fromLatin1(v));
  }
  bool printable() const { return kit::control<QPushButton>(w, "Command3")->isEnabled(); }
  QString focused() const { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }
  // Labels of the shown result frames whose text (placed by its alignment,
  // measured with the label's font) comes within 4 px of its frame's right
  // contents border or runs past its left one, and right-aligned values whose
  // text comes within 4 px of the unit after them on the same row:
  // "<name> \"<text>\"".
  QStringList crowdedResults() const {
    QStringList out;
    auto span = [](const QLabel* l) {
      const int tw = l->fontMetrics().horizontalAdvance(l->text());
      const QRect r = l->contentsRect();
      int left = l->x() + r.left();
      if (l->alignment() & Qt::AlignRight) left = l->x() + r.right() + 1 - tw;
      if (l->alignment() & Qt::AlignHCenter) left = l->x() + r.left() + (r.width() - tw) / 2;
      return std::pair{left, left + tw};
    };
    for (const char* frame : {"Framelocal", "Frameglobal", "Frame6"}) {
      auto* g = kit::control<QGroupBox>(w, frame);
      if (!g->isVisible()) continue;
      const QRect c = g->contentsRect();
      QList<QLabel*> labels;
      for (QLabel* l : g->findChildren<QLabel*>())
        if (l->isVisible() && !l->wordWrap() && !l->text().trimmed().isEmpty()) labels << l;
      for (QLabel* l : labels) {
        const auto [left, right] = span(l);
        bool bad = left < c.left() || right > c.right() - 4;
        for (QLabel* o : labels) {
          if (o == l || o->y() != l->y() || !(l->alignment() & Qt::AlignRight)) continue;
          const auto [ol, orr] = span(o);
          if (ol >= left && ol < right + 4 && o->x() > l->x()) bad = true;
        }
        if (bad) out << QStringLiteral("%1 \"%2\"").arg(l->objectName(), l->text());
      }
    }
    return out;
  }
  void expectNoInfOrNaN() const {
    for (QLabel* l : w->findChildren<QLabel*>()) {
      EXPECT_FALSE(l->text().contains(QLatin1String("Inf"))) << l->objectName().toStdString();
      EXPECT_FALSE(l->text().contains(QLatin1String("NaN"))) << l->objectName().toStdString();
    }
  }
  std::vector<QString> texts() const {
    std::vector<QString> out;
    for (const auto& m : testkit::messages()) out.push_back(m.text);
    return out;
  }

  // The golden cases as typed.
  static Entries trunnionSi() {
    return {{"pipedo", "273.05"}, {"Pipewt", "9.27"}, {"pipeca", "1.5"}, {"pres", "20"}, {"allstr", "120"},
            {"trundo", "114.3"}, {"trunwt", "6.02"}, {"trunlen", "250"}, {"ffl", "8000"}, {"ffc", "6000"},
            {"ffa", "3000"}, {"tr", "0"}, {"lw", "6"}};
  }
  static Entries trunnionEng() {
    return {{"pipedo", "10.75"}, {"Pipewt", "0.365"}, {"pipeca", "0.0625"}, {"pipemt", "12.5"}, {"pres", "300"},
            {"allstr", "20000"}, {"trundo", "4.5"}, {"trunwt", "0.237"}, {"trunmt", "12.5"}, {"trunlen", "12"},
            {"ffl", "2000"}, {"ffc", "1500"}, {"ffa", "800"}, {"tr", "0.25"}, {"lw", "0.3125"}};
  }
  static Entries riserEng() {
    return {{"pipedo", "12.75"}, {"Pipewt", "0.375"}, {"pipeca", "0.0625"}, {"pipemt", "12.5"}, {"pres", "150"},
            {"allstr", "30000"}, {"dima", "6"}, {"dimb", "10"}, {"thk1", "0.5"}, {"vertfor", "20000"}};
  }
  static Entries riserSi() {
    return {{"pipedo", "323.85"}, {"Pipewt", "9.525"}, {"pipeca", "1.5875"}, {"pipemt", "12.5"}, {"pres", "10"},
            {"allstr", "200"},    {"dima", "150"},     {"dimb", "250"},      {"dimc", "100"},   {"thk1", "10"},
            {"thk2", "12"},       {"vertfor", "90"}};
  }

  Supports* w = nullptr;
};
