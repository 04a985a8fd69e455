#include "kit/ui/forms.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QEvent>
#include <QMap>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/legiblecolours.h"
#include "kit/ui/appearing.h"
#include "kit/ui/boundedranges.h"
#include "kit/ui/bridgeguard.h"
#include "kit/ui/covered.h"
#include "kit/ui/fieldaccessible.h"
#include "kit/ui/filelists.h"
#include "kit/ui/freshkeys.h"
#include "kit/ui/handlerwait.h"
#include "kit/ui/keyboardafterclose.h"
#include "kit/ui/listaccessible.h"

namespace kit {
namespace {
Forms::FactoryMap& factories() {
  static Forms::FactoryMap f;
  return f;
}
// Insertion order kept so unloadAll destroys the newest windows first.
QList<QPointer<Form>>& registry() {
  static QList<QPointer<Form>> r;
  return r;
}
// The style draws buttons, frames and fields once into the shared pixmap
// cache, keyed by size, state and palette. A window loaded again gets new
// palettes, so the pictures of an unloaded window are never used again, yet
// stayed until the cache's 10 MB limit: memory grew with every module run.
void dropStyleCache() { QPixmapCache::clear(); }

int& openWaits() {
  static int n = 0;
  return n;
}
// Unloaded while a wait was open: hidden, out of the registry, not yet destroyed.
// Never destroyed, as the lists of open waits (handlerwait.cpp).
QList<QPointer<Form>>& awaitingDestruction() {
  static auto* d = new QList<QPointer<Form>>;
  return *d;
}

// Posted, the deletion runs once the handler that unloaded the window has
// returned to the event loop.
void destroyWhenNoWait(Form* f) {
  if (HandlerWait::open()) awaitingDestruction().append(f);
  else f->deleteLater();
}
}  // namespace

HandlerWait::HandlerWait(const QWidget* own) {
  ++openWaits();
  detail::beginCover(this, own);
}

HandlerWait::~HandlerWait() {
  Q_ASSERT(openWaits() > 0);
  detail::endCover(this);
  if (--openWaits() > 0) return;
  const QList<QPointer<Form>> unloaded = std::exchange(awaitingDestruction(), {});
  for (const QPointer<Form>& f : unloaded)
    if (f) f->deleteLater();
}

bool HandlerWait::open() { return openWaits() > 0; }

Form::Form(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(name);
  setAttribute(Qt::WA_DeleteOnClose, false);
  describeValuesToScreenReaders();
  describeFieldsToScreenReaders();
  describeListsToScreenReaders();
  answerBoundedRanges();
  guardBridgeCalls();
  tellWhatAppears();
  describeStackingToScreenReaders();
  installFreshKeysRule();
  installKeyboardAfterCloseRule();
}

double Form::leftTwips() const { return pixelsToTwipsX(pos().x()); }
double Form::topTwips() const { return pixelsToTwipsY(pos().y()); }
double Form::widthTwips() const { return pixelsToTwipsX(width()); }
double Form::heightTwips() const { return pixelsToTwipsY(height()); }
void Form::setLeftTwips(double t) { move(twipsToPixelsX(t), pos().y()); }
void Form::setTopTwips(double t) { move(pos().x(), twipsToPixelsY(t)); }
void Form::setWidthTwips(double t) { resize(twipsToPixelsX(t), height()); }
void Form::setHeightTwips(double t) { resize(width(), twipsToPixelsY(t)); }
void Form::centreOnTwips(double x, double y) {
  move(twipsToPixelsX(x - widthTwips() / 2), twipsToPixelsY(y - heightTwips() / 2));
}

void Form::closeEvent(QCloseEvent* e) {
  if (!queryUnload(CloseReason::User)) {
    e->ignore();
    return;
  }
  e->accept();
  // The window may already have unloaded itself inside queryUnload.
  if (Forms::find(objectName()) == this) Forms::unload(this);
}

void Form::showEvent(QShowEvent* e) {
  settleAccessibleNames(this);
  settleColours(this);
  QWidget::showEvent(e);
}

void Form::setDialogButtons(QPushButton* ok, QPushButton* cancel) {
  dialogKeys_ = true;
  takesFreshKeysOnly(this);
  ok_ = ok;
  cancel_ = cancel;
}

bool Form::escapeCloses() const {
  if (escapeCloses_ >= 0) return escapeCloses_ == 1;
  const QList<QLineEdit*> fields = findChildren<QLineEdit*>();
  return std::none_of(fields.begin(), fields.end(), [this](const QLineEdit* e) {
    return e->isVisibleTo(this) && e->isEnabled() && !e->isReadOnly();
  });
}

void Form::keyPressEvent(QKeyEvent* e) {
  const auto usable = [this](QPushButton* b) { return b && b->isVisibleTo(this) && b->isEnabled(); };
  const bool plain = !(e->modifiers() & ~Qt::KeypadModifier);
  if (!dialogKeys_ && plain && e->key() == Qt::Key_Escape && escapeCloses()) {
    close();
    return;
  }
  if (!dialogKeys_ || !plain) {
    QWidget::keyPressEvent(e);
    return;
  }
  // The window's own focus control, which holds even while another window is active.
  QWidget* focus = focusWidget();
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    auto* button = qobject_cast<QPushButton*>(focus);
    // A directory list moves into the directory on Enter; it presses nothing.
    if (!usable(button)) button = qobject_cast<DirListBox*>(focus) ? nullptr : ok_.data();
    if (usable(button)) {
      button->click();
      return;
    }
  } else if (e->key() == Qt::Key_Escape) {
    if (usable(cancel_)) cancel_->click();
    else close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void Form::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) formActivate();
  QWidget::changeEvent(e);
}

void Forms::registerFactory(const QString& name, Factory f) { factories()[name] = std::move(f); }
bool Forms::hasFactory(const QString& name) { return factories().contains(name); }
Forms::FactoryMap Forms::factoryMap() { return factories(); }
void Forms::setFactoryMap(FactoryMap m) { factories() = std::move(m); }

void Forms::adopt(Form* f) {
  registry().append(f);
  f->formLoad();
}

Form* Forms::load(const QString& name) {
  if (Form* f = find(name)) return f;
  auto it = factories().find(name);
  if (it == factories().end()) return nullptr;
  Form* f = (*it)();
  if (!f) return nullptr;
  f->setObjectName(name);
  adopt(f);
  return f;
}

Form* Forms::load(const QString& name, const Factory& fallback) {
  if (Form* f = find(name)) return f;
  if (hasFactory(name) || !fallback) return load(name);
  Form* f = fallback();
  if (!f) return nullptr;
  f->setObjectName(name);
  adopt(f);
  return f;
}

Form* Forms::find(const QString& name) {
  for (const auto& p : registry())
    if (p && p->objectName() == name) return p;
  return nullptr;
}

void Forms::unload(const QString& name) {
  if (Form* f = find(name)) unload(f);
}

void Forms::unload(Form* f) {
  if (!f) return;
  const int idx = registry().indexOf(QPointer<Form>(f));
  if (idx < 0) return;
  registry().removeAt(idx);
  f->formUnload();
  f->hide();
  destroyWhenNoWait(f);
  dropStyleCache();
}

void Forms::unloadAll() {
  while (!registry().isEmpty()) {
    QPointer<Form> p = registry().takeLast();
    if (p) {
      p->formUnload();
      p->hide();
      destroyWhenNoWait(p);
    }
  }
  dropStyleCache();
}

QList<Form*> Forms::loaded() {
  QList<Form*> out;
  for (const auto& p : registry())
    if (p) out.append(p);
  return out;
}

}  // namespace kit
