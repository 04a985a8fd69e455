#include "kit/ui/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QEvent>
#include <QMap>
#include <QPixmapCache>
#include <QStyle>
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
#include "kit/ui/designstate.h"
#include "kit/ui/fieldaccessible.h"
#include "kit/ui/filelists.h"
#include "kit/ui/freshkeys.h"
#include "kit/ui/handlerwait.h"
#include "kit/ui/keyboardafterclose.h"
#include "kit/ui/listaccessible.h"
#include "kit/ui/shownwindows.h"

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
// Windows unloaded and kept for loading again (Form::keepForLoadingAgain).
QList<QPointer<Form>>& kept() {
  static QList<QPointer<Form>> k;
  return k;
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
QList<QPointer<QObject>>& awaitingDestruction() {
  static auto* d = new QList<QPointer<QObject>>;
  return *d;
}

// Posted, the deletion runs once the handler that unloaded the window has
// returned to the event loop.
void destroyWhenNoWait(QObject* f) {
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
  const QList<QPointer<QObject>> unloaded = std::exchange(awaitingDestruction(), {});
  for (const QPointer<QObject>& f : unloaded)
    if (f) f->deleteLater();
}

bool HandlerWait::open() { return openWaits() > 0; }

Form::Form(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window) {
  static const bool watchingForQuit = [] {
    describeShownWindowsToScreenReaders();
    // As the program quits, the windows parked for loading again go, while
    // the application they were made for still stands: nothing unloads them
    // after it, and they would outlive it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
      for (const QPointer<Form>& p : std::exchange(kept(), {})) delete p.data();
    });
    return true;
  }();
  Q_UNUSED(watchingForQuit);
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

struct Form::Design {
  DesignState controls;
  bool dialogKeys = false;
  signed char escapeCloses = -1;
  QPointer<QPushButton> ok, cancel;
  // What the design was laid out and drawn for: a window made now for
  // another screen resolution, font, palette or style would differ.
  struct World {
    double twipsX = 0, twipsY = 0;
    QFont font;
    QPalette palette;
    QString style;
    static World now() {
      return {twipsPerPixelX(), twipsPerPixelY(), QApplication::font(), QApplication::palette(),
              QApplication::style() ? QApplication::style()->name() : QString()};
    }
    bool operator==(const World& o) const {
      return twipsX == o.twipsX && twipsY == o.twipsY && font == o.font && palette == o.palette && style == o.style;
    }
  } world;
};

Form::~Form() = default;

void Form::keepForLoadingAgain() {
  // Polished now as it would be as it first shows: what polishing marks on
  // the controls is part of the design.
  ensurePolished();
  design_ = std::make_unique<Design>();
  design_->world = Design::World::now();
  design_->controls.take(this);
  design_->dialogKeys = dialogKeys_;
  design_->escapeCloses = escapeCloses_;
  design_->ok = ok_;
  design_->cancel = cancel_;
}

bool Form::madeAgain() {
  if (!design_ || !(design_->world == Design::World::now()) || !design_->controls.restore(this)) return false;
  dialogKeys_ = design_->dialogKeys;
  escapeCloses_ = design_->escapeCloses;
  ok_ = design_->ok;
  cancel_ = design_->cancel;
  clearRunState();
  // New to a screen reader, as a window made anew is: it holds nothing of
  // the run before (no name, no state, no words it was told).
  makeNewToScreenReaders(this);
  return true;
}

Form* Run::window() const { return form_ && loading_ != 0 && form_->loading_ == loading_ ? form_.data() : nullptr; }

Run Form::runShown() {
  Run r;
  if (loading_ == 0) return r;
  r.form_ = this;
  r.loading_ = loading_;
  return r;
}

void Form::openedFrom(const Run& from) { from_ = from; }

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
  static quint64 loadings = 0;
  f->loading_ = ++loadings;
  f->from_ = {};
  registry().append(f);
  f->formLoad();
}

Form* Forms::load(const QString& name) {
  if (Form* f = find(name)) return f;
  if (Form* f = loadKept(name)) return f;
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
  if (Form* f = loadKept(name)) return f;
  if (hasFactory(name) || !fallback) return load(name);
  Form* f = fallback();
  if (!f) return nullptr;
  f->setObjectName(name);
  adopt(f);
  return f;
}

Form* Forms::loadKept(const QString& name) {
  QList<QPointer<Form>>& k = kept();
  k.removeIf([](const QPointer<Form>& p) { return p.isNull(); });
  for (qsizetype i = 0; i < k.size(); ++i) {
    if (k[i]->objectName() != name) continue;
    Form* f = k.takeAt(i);
    if (!f->madeAgain()) {
      destroyWhenNoWait(f);
      return nullptr;
    }
    adopt(f);
    return f;
  }
  return nullptr;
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
  // The run it showed goes with it, and every window opened from that run
  // (and from those in turn) with the run.
  const quint64 loading = f->loading_;
  f->loading_ = 0;
  f->from_ = {};
  QList<QPointer<Form>> opened;
  for (const auto& p : registry())
    if (p && p->from_.form_ == f && p->from_.loading_ == loading) opened.append(p);
  for (const QPointer<Form>& o : opened) unload(o);
  if (f->design_) {
    // Its focus goes with the run: a window made anew has none.
    if (QWidget* focus = f->focusWidget()) focus->clearFocus();
    // Nothing queued to it runs while it is parked, as nothing queued to a
    // window destroyed does (a run's checks posted for after Execute would
    // write its results out to other windows after a refusal).
    QCoreApplication::removePostedEvents(f, QEvent::MetaCall);
    for (QWidget* c : f->findChildren<QWidget*>()) QCoreApplication::removePostedEvents(c, QEvent::MetaCall);
    // Hidden, it is out of a screen reader's tree (shownwindows.h); its
    // native window stays, to show again at no cost.
    kept().append(f);
  } else {
    destroyWhenNoWait(f);
  }
  dropStyleCache();
}

void Forms::unloadAll() {
  while (!registry().isEmpty()) {
    QPointer<Form> p = registry().takeLast();
    if (p) {
      p->loading_ = 0;
      p->from_ = {};
      p->formUnload();
      p->hide();
      destroyWhenNoWait(p);
    }
  }
  for (const QPointer<Form>& p : std::exchange(kept(), {}))
    if (p) destroyWhenNoWait(p);
  dropStyleCache();
}

Form* Forms::ofRun(const Run& run, const QString& name) {
  if (!run.live()) return nullptr;
  if (run.window()->objectName() == name) return run.window();
  for (const auto& p : registry())
    if (p && p->objectName() == name && p->from_ == run) return p;
  return nullptr;
}

QList<Form*> Forms::loaded() {
  QList<Form*> out;
  for (const auto& p : registry())
    if (p) out.append(p);
  return out;
}

}  // namespace kit
