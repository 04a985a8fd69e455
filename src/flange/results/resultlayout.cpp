#include "flange/results/resultlayout.h"

#include <QLabel>

#include "kit/twips.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"

namespace flangeui {

void useWindowFont(QWidget* w) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSizeF(8);
  w->setFont(f);
}

void setForeColor(QLabel* l, int bgr) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, kit::colourOf(bgr));
  l->setPalette(p);
  l->setProperty("forecolor", bgr);
}

int foreColor(const QLabel* l) {
  const QVariant v = l->property("forecolor");
  return v.isValid() ? v.toInt() : -1;
}

QStringList applySheet(kit::Form* form, const kit::CaptionSheet::Labels& captions) {
  QStringList missing;
  for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
    QWidget* w = kit::control(form, it.key());
    if (!w) {
      missing << it.key();
      continue;
    }
    const kit::Caption& c = it.value();
    auto* l = qobject_cast<QLabel*>(w);
    if (c.hasText && l) {
      l->setText(c.text);
      if (l->property("autosize").toBool()) l->adjustSize();
    }
    if (c.color >= 0 && l) setForeColor(l, c.color);
    if (c.top >= 0) w->move(w->x(), kit::twipsToPixelsY(c.top));
    if (c.height >= 0) w->resize(w->width(), kit::twipsToPixelsY(c.height));
    if (c.visible >= 0) w->setVisible(c.visible == 1);
  }
  return missing;
}

QString caption(const QString& window, const char* label) {
  kit::Form* f = kit::Forms::find(window);
  return f ? kit::control<QLabel>(f, label)->text() : QString();
}

}  // namespace flangeui
