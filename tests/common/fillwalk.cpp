#include "fillwalk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "kit/ui/unitswitch.h"
#include "testkit.h"

namespace testkit {

bool usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

QAbstractButton* unitOption(const QWidget* window, bool si) {
  const QString name = si ? QStringLiteral("optsi") : QStringLiteral("opteng");
  for (auto* b : window->findChildren<kit::OptionButton*>())
    if (b->objectName().compare(name, Qt::CaseInsensitive) == 0) return b;
  return nullptr;
}

bool isUnitOption(const QAbstractButton* b) {
  return b->objectName().compare(QStringLiteral("optsi"), Qt::CaseInsensitive) == 0 ||
         b->objectName().compare(QStringLiteral("opteng"), Qt::CaseInsensitive) == 0;
}

QString valueInBand(const kit::FieldRange& r, bool si, int nth) {
  QString found;
  for (const char* v : {"12.5", "3.5", "150", "0.35", "1500", "45000", "0.05", "0.8", "-20"})
    if (kit::inRange(r, QString::fromLatin1(v).toDouble(), si)) {
      found = QString::fromLatin1(v);
      break;
    }
  if (found.isEmpty()) {
    const kit::Band b = kit::bandIn(r, si);
    for (double at : {0.37, 0.5, 0.1, 0.9}) {
      const double v = b.lo + (std::min(b.hi, b.lo + 1e6) - b.lo) * at;
      const QString t = QString::number(v, 'g', 4);
      if (std::isfinite(v) && kit::inRange(r, t.toDouble(), si)) {
        found = t;
        break;
      }
    }
  }
  if (found.isEmpty()) return kit::bandIn(r, si).zeroTaken ? QStringLiteral("0") : QString();
  if (nth <= 0 || r.quantity == kit::Quantity::Count) return found;
  // Steps of 0.73 %: no two boxes alike, and no simple multiple of another.
  const QString moved = QString::number(found.toDouble() * (1 + nth * 0.0073), 'g', 8);
  return kit::inRange(r, moved.toDouble(), si) ? moved : found;
}

bool isNumber(const QString& t) {
  bool ok = false;
  t.trimmed().toDouble(&ok);
  return ok;
}

bool showsValue(const QString& shown, double value) {
  const QString t = shown.trimmed();
  if (!isNumber(t)) return false;
  const qsizetype e = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
  const QString mantissa = e < 0 ? t : t.left(e);
  const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
  const int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
  const double scale = e < 0 ? 1.0 : std::pow(10.0, t.mid(e + 1).toDouble());
  const double halfUnit = 0.5 * std::pow(10.0, -decimals) * scale;
  return std::fabs(t.toDouble() - value) <= halfUnit * (1 + 1e-9) + 1e-12 * std::fabs(value);
}

kit::Unit unitIn(const QLineEdit* box, bool si) {
  const auto [siUnit, engUnit] = kit::systemUnits(box);
  return si ? siUnit : engUnit;
}

std::vector<QLineEdit*> fillable(QWidget* window) {
  std::vector<QLineEdit*> out;
  for (QLineEdit* f : window->findChildren<QLineEdit*>())
    if (usable(f) && !f->isReadOnly() && kit::fieldRange(f).checked()) out.push_back(f);
  return out;
}

std::set<const QLineEdit*> typeEveryBox(QWidget* window, bool si, bool distinct) {
  std::set<const QLineEdit*> typed;
  int nth = 0;
  for (QLineEdit* f : fillable(window)) {
    if (!usable(f)) continue;  // an earlier box's handler greyed it
    const QString v = valueInBand(kit::fieldRange(f), si, distinct ? ++nth : 0);
    if (v.isEmpty()) continue;
    type(f, v);
    typed.insert(f);
  }
  return typed;
}

QString captionOf(const QAbstractButton* b) { return b->text().remove(QLatin1Char('&')).trimmed(); }

bool isRunButton(const QPushButton* b) {
  static const QRegularExpression run(QStringLiteral("^(execute|calculate|continue)$"),
                                      QRegularExpression::CaseInsensitiveOption);
  return run.match(captionOf(b)).hasMatch();
}

QPushButton* buttonCaptioned(QWidget* window, const QString& text) {
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (usable(b) && captionOf(b).compare(text, Qt::CaseInsensitive) == 0) return b;
  return nullptr;
}

void runWindow(QWidget* window) {
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (usable(b) && isRunButton(b)) {
      click(b);
      QApplication::processEvents();
      return;
    }
}

std::vector<kit::Form*> shownForms() {
  std::vector<kit::Form*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<kit::Form*>(w); f && f->isVisible()) out.push_back(f);
  return out;
}

std::vector<kit::Form*> pushedWindows(kit::Form* f) {
  std::vector<kit::Form*> out;
  if (!fillable(f).empty()) return out;
  for (QPushButton* b : f->findChildren<QPushButton*>()) {
    if (!usable(b) || captionOf(b).isEmpty()) continue;
    const std::vector<kit::Form*> before = shownForms();
    click(b);
    QApplication::processEvents();
    for (kit::Form* o : shownForms())
      if (std::find(before.begin(), before.end(), o) == before.end() && !fillable(o).empty()) out.push_back(o);
  }
  return out;
}

void chooseEveryGroup(QWidget* window) {
  std::map<QWidget*, std::vector<kit::OptionButton*>> groups;
  for (kit::OptionButton* o : window->findChildren<kit::OptionButton*>())
    if (!isUnitOption(o)) groups[o->parentWidget()].push_back(o);
  for (auto& [frame, options] : groups) {
    if (std::any_of(options.begin(), options.end(), [](const kit::OptionButton* o) { return o->isChecked(); }))
      continue;
    for (kit::OptionButton* o : options)
      if (usable(o)) {
        click(o);
        QApplication::processEvents();
        break;
      }
  }
}

}  // namespace testkit
