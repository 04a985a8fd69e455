#include "kit/ui/designstate.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QVariant>

namespace kit {

struct DesignState::Control {
  QPointer<QWidget> w;
  QPointer<QWidget> parent;
  QString name;
  bool window = false;
  Qt::WindowStates state;
  QRect geometry;
  QSize minimum, maximum;
  bool hidden = false, disabled = false;
  bool ownPalette = false, ownFont = false, autoFill = false;
  QPalette palette;
  QFont font;
  Qt::FocusPolicy focus = Qt::NoFocus;
  QString tip, statusTip, whatsThis, accessibleName, accessibleDescription, styleSheet, windowTitle;
  QHash<QByteArray, QVariant> marks;
  // A label's.
  QString text;
  QPixmap picture;
  Qt::Alignment align;
  bool wrap = false;
  Qt::TextFormat format = Qt::AutoText;
  int margin = 0, indent = -1;
  QPointer<QWidget> buddy;
  // A frame's (labels are frames).
  int frameStyle = 0, lineWidth = 1, midLineWidth = 0;
  // A button's.
  QString caption;
  bool checkable = false, checked = false;
  // A field's.
  QString fieldText;
  bool readOnly = false;
  Qt::Alignment fieldAlign;
  int maxLength = 0, cursor = 0;
  // A group box's.
  QString title;
  bool titleCheckable = false, titleChecked = false;

  static Control of(QWidget* w, bool window);
  void putBack() const;
};

DesignState::Control DesignState::Control::of(QWidget* w, bool window) {
  Control c;
  c.w = w;
  c.parent = w->parentWidget();
  c.name = w->objectName();
  c.window = window;
  c.state = w->windowState();
  c.geometry = w->geometry();
  c.minimum = w->minimumSize();
  c.maximum = w->maximumSize();
  c.hidden = w->isHidden();
  c.disabled = w->testAttribute(Qt::WA_Disabled);
  c.ownPalette = w->testAttribute(Qt::WA_SetPalette);
  c.ownFont = w->testAttribute(Qt::WA_SetFont);
  c.autoFill = w->autoFillBackground();
  c.palette = w->palette();
  c.font = w->font();
  c.focus = w->focusPolicy();
  c.tip = w->toolTip();
  c.statusTip = w->statusTip();
  c.whatsThis = w->whatsThis();
  c.accessibleName = w->accessibleName();
  c.accessibleDescription = w->accessibleDescription();
  c.styleSheet = w->styleSheet();
  c.windowTitle = w->windowTitle();
  for (const QByteArray& n : w->dynamicPropertyNames()) c.marks.insert(n, w->property(n.constData()));
  if (auto* f = qobject_cast<QFrame*>(w)) {
    c.frameStyle = f->frameStyle();
    c.lineWidth = f->lineWidth();
    c.midLineWidth = f->midLineWidth();
  }
  if (auto* l = qobject_cast<QLabel*>(w)) {
    c.text = l->text();
    c.picture = l->pixmap();
    c.align = l->alignment();
    c.wrap = l->wordWrap();
    c.format = l->textFormat();
    c.margin = l->margin();
    c.indent = l->indent();
    c.buddy = l->buddy();
  }
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    c.caption = b->text();
    c.checkable = b->isCheckable();
    c.checked = b->isChecked();
  }
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    c.fieldText = e->text();
    c.readOnly = e->isReadOnly();
    c.fieldAlign = e->alignment();
    c.maxLength = e->maxLength();
    c.cursor = e->cursorPosition();
  }
  if (auto* g = qobject_cast<QGroupBox*>(w)) {
    c.title = g->title();
    c.titleCheckable = g->isCheckable();
    c.titleChecked = g->isChecked();
  }
  return c;
}

void DesignState::Control::putBack() const {
  QWidget* x = w;
  // A queued call a run left for the control (a word for a reader once the
  // event loop runs) belongs to that run.
  QCoreApplication::removePostedEvents(x, QEvent::MetaCall);
  if (x->objectName() != name) x->setObjectName(name);
  if (x->testAttribute(Qt::WA_SetPalette) != ownPalette || x->palette() != palette ||
      x->palette().resolveMask() != palette.resolveMask())
    x->setPalette(ownPalette ? palette : QPalette());
  if (x->testAttribute(Qt::WA_SetFont) != ownFont || x->font() != font ||
      x->font().resolveMask() != font.resolveMask())
    x->setFont(ownFont ? font : QFont());
  if (x->autoFillBackground() != autoFill) x->setAutoFillBackground(autoFill);
  if (x->focusPolicy() != focus) x->setFocusPolicy(focus);
  if (x->toolTip() != tip) x->setToolTip(tip);
  if (x->statusTip() != statusTip) x->setStatusTip(statusTip);
  if (x->whatsThis() != whatsThis) x->setWhatsThis(whatsThis);
  if (x->accessibleName() != accessibleName) x->setAccessibleName(accessibleName);
  if (x->accessibleDescription() != accessibleDescription) x->setAccessibleDescription(accessibleDescription);
  if (x->styleSheet() != styleSheet) x->setStyleSheet(styleSheet);
  if (x->windowTitle() != windowTitle) x->setWindowTitle(windowTitle);
  if (auto* f = qobject_cast<QFrame*>(x)) {
    if (f->frameStyle() != frameStyle) f->setFrameStyle(frameStyle);
    if (f->lineWidth() != lineWidth) f->setLineWidth(lineWidth);
    if (f->midLineWidth() != midLineWidth) f->setMidLineWidth(midLineWidth);
  }
  if (auto* l = qobject_cast<QLabel*>(x)) {
    if (l->textFormat() != format) l->setTextFormat(format);
    if (l->wordWrap() != wrap) l->setWordWrap(wrap);
    if (l->alignment() != align) l->setAlignment(align);
    if (l->margin() != margin) l->setMargin(margin);
    if (l->indent() != indent) l->setIndent(indent);
    if (l->buddy() != buddy.data()) l->setBuddy(buddy);
    // A picture shown replaces the text and the text the picture: the design's
    // own is set last.
    // A label written once sizes to its text differently from one never
    // written, however it is emptied, but for clear(): an empty one is cleared.
    if (picture.isNull() && text.isEmpty()) {
      l->clear();
    } else if (picture.isNull()) {
      if (!l->pixmap().isNull() || l->text() != text) l->setText(text);
    } else if (l->pixmap().cacheKey() != picture.cacheKey()) {
      l->setPixmap(picture);
    }
  }
  if (auto* b = qobject_cast<QAbstractButton*>(x)) {
    if (b->text() != caption) b->setText(caption);
    if (b->isCheckable() != checkable) b->setCheckable(checkable);
    if (b->isChecked() != checked) b->setChecked(checked);
    if (b->isDown()) b->setDown(false);
  }
  if (auto* e = qobject_cast<QLineEdit*>(x)) {
    if (e->isReadOnly() != readOnly) e->setReadOnly(readOnly);
    if (e->alignment() != fieldAlign) e->setAlignment(fieldAlign);
    if (e->maxLength() != maxLength) e->setMaxLength(maxLength);
    // Set even where it reads the same: what was typed in the run (its undo
    // steps, its modified mark, its selection) goes with it.
    e->setText(fieldText);
    e->setCursorPosition(cursor);
  }
  if (auto* g = qobject_cast<QGroupBox*>(x)) {
    if (g->title() != title) g->setTitle(title);
    if (g->isCheckable() != titleCheckable) g->setCheckable(titleCheckable);
    if (g->isChecked() != titleChecked) g->setChecked(titleChecked);
  }
  if (x->minimumSize() != minimum) x->setMinimumSize(minimum);
  if (x->maximumSize() != maximum) x->setMaximumSize(maximum);
  if (window) {
    if (x->windowState() != state) x->setWindowState(state);
    if (x->size() != geometry.size()) x->resize(geometry.size());
  } else {
    if (x->geometry() != geometry) x->setGeometry(geometry);
    if (x->isHidden() != hidden) x->setHidden(hidden);
  }
  if (x->testAttribute(Qt::WA_Disabled) != disabled) x->setEnabled(!disabled);
  // Last: hiding a control marks it as it goes (a told label forgets the
  // words it was last said with), whether or not its window shows.
  for (const QByteArray& n : x->dynamicPropertyNames())
    if (!marks.contains(n)) x->setProperty(n.constData(), QVariant());
  for (auto it = marks.cbegin(); it != marks.cend(); ++it)
    if (x->property(it.key().constData()) != it.value()) x->setProperty(it.key().constData(), it.value());
}

DesignState::DesignState() = default;
DesignState::~DesignState() = default;

void DesignState::take(QWidget* window) {
  controls_.clear();
  controls_.push_back(Control::of(window, true));
  for (QWidget* w : window->findChildren<QWidget*>()) controls_.push_back(Control::of(w, false));
}

bool DesignState::restore(QWidget* window) const {
  if (controls_.empty() || controls_.front().w != window) return false;
  QSet<const QWidget*> design;
  for (const Control& c : controls_) {
    if (!c.w || c.w->parentWidget() != c.parent) return false;
    design.insert(c.w);
  }
  // What a run made in the window goes, all it holds with it; at once, so
  // that no look-up by name finds it meanwhile.
  QList<QPointer<QWidget>> made;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (!design.contains(w) && design.contains(w->parentWidget())) made << w;
  for (const QPointer<QWidget>& w : made) delete w.data();
  // The design's order among siblings (the stacking and the order a reader
  // and the focus walk them), where a run raised or lowered one.
  QList<QWidget*> now;
  for (QWidget* w : window->findChildren<QWidget*>()) now << w;
  bool inOrder = now.size() + 1 == qsizetype(controls_.size());
  for (qsizetype i = 0; inOrder && i < now.size(); ++i) inOrder = now[i] == controls_[size_t(i) + 1].w;
  if (!inOrder)
    for (size_t i = 1; i < controls_.size(); ++i) controls_[i].w->raise();
  for (const Control& c : controls_) c.putBack();
  return true;
}

}  // namespace kit
