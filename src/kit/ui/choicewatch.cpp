#include "kit/ui/choicewatch.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include "kit/ui/controls.h"

namespace kit {

namespace {

constexpr const char* kWatched = "kitClosesResults";

bool isChoice(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->isCheckable();
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const QListWidget*>(w);
}

}  // namespace

QWidgetList resultChoices(const QWidget* input) {
  QWidgetList out;
  for (QWidget* w : input->findChildren<QWidget*>())
    if (isChoice(w)) out << w;
  return out;
}

void closeResultsOnChoice(QWidget* input, std::function<void()> close) {
  Q_ASSERT(close);
  for (QWidget* w : resultChoices(input)) {
    if (w->property(kWatched).toBool()) continue;
    w->setProperty(kWatched, true);
    // Connected after the window's own handlers, so the closer runs once the
    // choice's handler has done its part. A check box by its state: greyed
    // changes no checked flag.
    if (auto* k = qobject_cast<QCheckBox*>(w))
      QObject::connect(k, &QCheckBox::stateChanged, input, [close] { close(); });
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
      QObject::connect(b, &QAbstractButton::toggled, input, [close] { close(); });
    else if (auto* c = qobject_cast<QComboBox*>(w))
      QObject::connect(c, &QComboBox::currentIndexChanged, input, [close] { close(); });
    // A list by its picked row: browsing it with the keys picks nothing.
    else if (auto* k = qobject_cast<ListBox*>(w))
      QObject::connect(k, &ListBox::pickChanged, input, [close] { close(); });
    else if (auto* l = qobject_cast<QListWidget*>(w))
      QObject::connect(l, &QListWidget::itemSelectionChanged, input, [close] { close(); });
  }
}

}  // namespace kit
