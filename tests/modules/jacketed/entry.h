#pragma once
// A number as a user puts it into a field: typed key by key, or pasted whole
// (Ctrl+V) when it has an exponent, which cannot be typed into a checked
// field (the entry check refuses "1e" on its way).
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "testkit.h"

namespace jacketedtest {

inline void paste(QLineEdit* f, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  f->setFocus();
  QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
}

inline void enter(QLineEdit* f, const QString& text) {
  if (text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
    paste(f, text);
  else
    testkit::type(f, text);
}

}  // namespace jacketedtest
