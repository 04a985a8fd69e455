#pragma once
// Layout checks of a window's fixed controls: a caption fits its control
// (font metrics against the control's contents rectangle) and two controls
// do not overlap.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace layoutcheck {

// The caption fits whole on one line: a label's text in its contents
// rectangle (less its margin); an option's or check box's text beside its
// indicator; a group's title along its top edge.
inline ::testing::AssertionResult fits(const QWidget* w, const QString& shown = QString()) {
  const QFontMetrics fm(w->font());
  QString text;
  int room = 0;
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    text = shown.isNull() ? l->text() : shown;
    room = l->contentsRect().width() - 2 * l->margin();
  } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
    text = shown.isNull() ? b->text() : shown;
    text.remove(QLatin1Char('&'));
    const QStyle* s = b->style();
    const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
    const int indicator = s->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                         nullptr, b);
    const int spacing = s->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                                       nullptr, b);
    room = b->contentsRect().width() - indicator - spacing;
  } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    text = shown.isNull() ? g->title() : shown;
    room = g->contentsRect().width() - 12;
  }
  const int need = fm.horizontalAdvance(text);
  if (need <= room) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << w->objectName().toStdString() << " \"" << text.toStdString() << "\" needs "
                                       << need << " px, has " << room;
}

// The two controls' rectangles, in their window, do not meet.
inline ::testing::AssertionResult apart(const QWidget* a, const QWidget* b) {
  const QWidget* top = a->window();
  const QRect ra(a->mapTo(top, QPoint(0, 0)), a->size());
  const QRect rb(b->mapTo(top, QPoint(0, 0)), b->size());
  if (!ra.intersects(rb)) return ::testing::AssertionSuccess();
  const QRect both = ra.intersected(rb);
  return ::testing::AssertionFailure() << a->objectName().toStdString() << " and " << b->objectName().toStdString()
                                       << " overlap by " << both.width() << " x " << both.height() << " px";
}

// Every showing control in the frame stands inside it, below its top border
// (the line the style draws under its title, where the frame's contents
// begin): none is drawn across it.
inline ::testing::AssertionResult clearOfTopBorder(const QGroupBox* g) {
  const int border = g->contentsRect().top();
  for (const QWidget* c : g->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (c->isVisibleTo(g) && c->geometry().top() < border)
      return ::testing::AssertionFailure() << g->objectName().toStdString() << ": "
                                           << c->objectName().toStdString() << " at y " << c->geometry().top()
                                           << " px crosses the top border at " << border;
  return ::testing::AssertionSuccess();
}

// Colour contrast (WCAG relative luminance ratio, 1 to 21).
inline double contrast(const QColor& x, const QColor& y) {
  const auto lum = [](const QColor& c) {
    const auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
  };
  const double a = lum(x), b = lum(y);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace layoutcheck
