#include "flange/results/resultlayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/formmain.h"
#include "kit/twips.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/forms.h"

namespace flangeui {

void useWindowFont(QWidget* w) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSizeF(8);
  w->setFont(f);
}

QColor colorOf(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

namespace {
void place(QWidget* w, int left, int top, int width, int height) {
  if (width > 0)
    kit::placeTwips(w, left, top, width, height);
  else
    kit::moveTwips(w, left, top);
}
// Only a frame's title is bold: its controls keep the plain face.
void plain(QWidget* w) {
  QFont f = w->font();
  f.setBold(false);
  w->setFont(f);
}
}  // namespace

QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(QString::fromLatin1(name));
  plain(l);
  place(l, left, top, width, height);
  if (width <= 0) l->adjustSize();
  l->setProperty("autosize", width <= 0);
  return l;
}

QLabel* value(QWidget* parent, const char* name, int left, int top, int width) {
  return label(parent, name, QString(), left, top, width);
}

QLabel* heading(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                int height) {
  QLabel* l = label(parent, name, caption, left, top, width, height);
  setForeColor(l, kHeadingBlue);
  return l;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height) {
  auto* g = new QGroupBox(caption, parent);
  g->setObjectName(QString::fromLatin1(name));
  QFont f = g->font();
  f.setBold(true);
  g->setFont(f);
  g->setAutoFillBackground(true);
  place(g, left, top, width, height);
  return g;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  plain(b);
  place(b, left, top, width, height);
  return b;
}

void setForeColor(QLabel* l, int bgr) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, colorOf(bgr));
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
    QWidget* w = form->findChild<QWidget*>(it.key());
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
    if (c.visible >= 0) w->setVisible(c.visible == 1);
  }
  return missing;
}

void centreOnMenu(kit::Form* form) {
  double x = 0, y = 0;
  if (kit::Forms::find("formmain") && app::mainMenu()->recordedCentre(x, y)) form->centreOnTwips(x, y);
}

QString caption(const QString& window, const QString& name) {
  kit::Form* f = kit::Forms::find(window);
  if (!f) return QString();
  auto* l = f->findChild<QLabel*>(name);
  return l ? l->text() : QString();
}

}  // namespace flangeui
