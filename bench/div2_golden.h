#pragma once
// The golden integral weld neck under ASME VIII-2 (tests/flange/div2),
// English units, typed into the design window as the reader benchmarks and
// the listening stage use it.
#include <QAbstractButton>
#include <QLineEdit>
#include <map>

#include "app/formmain.h"
#include "flange/input/flangeinput1.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"

inline const std::map<const char*, const char*> kDiv2Golden = {
    {"Texta", "20.5"},   {"Textb", "11.75"},  {"Textc", "17.75"}, {"Textg0", "0.5"},    {"Textg1", "1.5"},
    {"Texth", "3.12"},   {"Textt", "2"},      {"Textca", "0.0625"}, {"Textfd", "14.75"}, {"Textgdo", "14.25"},
    {"Textgdi", "12.75"}, {"Textm", "3"},     {"Texty", "10000"}, {"Textnb", "16"},     {"Textbd", "1.125"},
    {"Textba", "0.728"}, {"Textbhd", "1.25"}, {"textbc", "25000"}, {"Textbh", "25000"},  {"Textfc", "23300"},
    {"Textfh", "21600"}, {"Textp", "600"},    {"Textmo", "20000"}, {"Textfo", "10000"},  {"Texte", "27.3"},
    {"Textec", "29.4"},  {"Texteb", "30"},    {"Textrf", "0.0625"}, {"Textg", "14.0"},   {"Textw", "0.4375"}};

inline void clickNamed(QWidget* w, const char* name) { kit::control<QAbstractButton>(w, name)->click(); }

inline void typeCell(Flangeinput1* w, const char* cell, const char* text) {
  if (QLineEdit* e = w->cell(QString::fromLatin1(cell)); e && e->isVisible() && e->isEnabled())
    e->setText(QString::fromLatin1(text));
}

// The design window with the golden case typed in under ASME VIII-2.
inline Flangeinput1* div2Design() {
  app::mainMenu()->setUnits(QStringLiteral("eng"));
  auto* w = kit::form<Flangeinput1>();
  w->show();
  for (const char* n : {"Commuser", "Optwn", "Optrfflat", "Optasme2"}) clickNamed(w, n);
  for (const auto& [n, v] : kDiv2Golden) typeCell(w, n, v);
  return w;
}
