/*
 * Turns rows of control descriptions into live Qt widgets under a parent. Each row passes through
 * the same steps: a switch on its kind constructs the widget, detail::apply gives it name, look
 * and geometry, and its slot hands the typed pointer back to the window. A table is built in two
 * passes, controls first and prompts second, with a hash of the names made so far to resolve
 * references between rows. RowList feeds the same path from texts computed at run time, and the
 * report functions handle a control of the wrong class or a name that is not found.
 */
#include "kit/ui/builder.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldaccessible.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filelists.h"
#include "kit/ui/legiblecolours.h"
#include "kit/ui/onelinefield.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"

namespace kit {

// Red sits in the low byte: 0x80FFFF gives red 255, green 255, blue 128, a light yellow. Bits
// above the low 24 are dropped, so kNoColour (-1) would come out white; callers test for it first.
QColor colourOf(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

namespace {

QWidget* make(QWidget* parent, const Row& r) {
  const QString caption = QString::fromUtf8(r.caption ? r.caption : "");
  switch (r.kind) {
    case Kind::Label: return new QLabel(caption, parent);
    case Kind::Field: {
      QLineEdit* field = makeField(caption, parent);
      keepOneLine(field);
      return field;
    }
    case Kind::Button: return new QPushButton(caption, parent);
    case Kind::Frame: return new QGroupBox(caption, parent);
    case Kind::Box: return new QFrame(parent);
    case Kind::Option: return new OptionButton(caption, parent);
    case Kind::Check: return new CheckBox(caption, parent);
    case Kind::List: return new ListBox(parent);
    case Kind::Picture: return new PictureBox(QString::fromLatin1(r.name), parent);
    case Kind::DriveList: return new DriveListBox(parent);
    case Kind::DirList: return new DirListBox(parent);
    case Kind::FileList: return new FileListBox(parent);
    case Kind::Own: break;
  }
  // Where asserts are compiled out, the plain widget below keeps the result non-null, and
  // detail::apply can still work on it.
  Q_ASSERT_X(false, "kit::build", "a row of kind Own is made by its window and handed to kit::adopt");
  return new QWidget(parent);
}

void place(QWidget* w, const Row& r) {
  const Look& k = r.look;
  // A layout's claim is tested first, so it also wins over toText.
  if (k.laidOut) return;
  if (k.toText) {
    moveTwips(w, r.left, r.top);
    w->adjustSize();
    w->setProperty("autosize", true);
    return;
  }
  // A drawn line keeps a visible thickness however thin its design width.
  if (k.shape == QFrame::HLine || k.shape == QFrame::VLine) {
    // Both sides get the minimum of 2 pixels, so a horizontal line designed with height 0 is still
    // drawn 2 pixels high.
    w->setGeometry(twipsToPixelsX(r.left), twipsToPixelsY(r.top), std::max(2, twipsToPixelsX(r.width)),
                   std::max(2, twipsToPixelsY(r.height)));
    return;
  }
  placeTwips(w, r.left, r.top, r.width, r.height);
  // An option's or check box's caption shows whole at the program's fonts:
  // where the design width falls short of it the control is widened, never
  // narrowed (a wrapping check box runs its caption onto its lines instead).
  if (r.kind == Kind::Option || (r.kind == Kind::Check && !k.wrap))
    if (const int need = w->sizeHint().width(); need > w->width()) w->resize(need, w->height());
}

// The control a row names (its container or the control it prompts), among
// the rows just made or else under the parent.
QWidget* named(const QHash<QString, QWidget*>& made, QWidget* parent, const char* name) {
  // A control of this table wins over one of the same name already under the parent. Only rows
  // made so far are in the hash.
  if (QWidget* w = made.value(QString::fromLatin1(name))) return w;
  return control<QWidget>(parent, name);
}

void tieRowPrompt(QWidget* prompt, QWidget* target) {
  auto* label = qobject_cast<QLabel*>(prompt);
  if (!label || !target) {
    detail::reportWrongClass(prompt ? prompt->objectName().toLatin1().constData() : "", "QLabel");
    return;
  }
  tiePrompt(label, target);
}

}  // namespace

namespace detail {

// The order matters: font, wrap and style sheet come before place(), which measures the text for
// toText labels, options and check boxes. The background comes before the letters, whose shade
// depends on it.
void apply(QWidget* w, const Row& r) {
  const Look& k = r.look;
  if (r.name && *r.name) w->setObjectName(QString::fromLatin1(r.name));
  // A control the window made itself takes its caption here.
  if (r.kind == Kind::Own && r.caption && *r.caption) {
    // An empty caption never gets here, so a control the window made keeps the text it already
    // has.
    const QString caption = QString::fromUtf8(r.caption);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(caption);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(caption);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(caption);
    else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(caption);
  }
  if (k.family || k.pointSize > 0 || k.bold != Face::Inherit) {
    // Starts from the widget's current font, so whatever the look leaves unset stays as it was.
    QFont f = w->font();
    if (k.family) f.setFamily(QString::fromLatin1(k.family));
    if (k.pointSize > 0) f.setPointSizeF(k.pointSize);
    if (k.bold != Face::Inherit) f.setBold(k.bold == Face::Bold);
    w->setFont(f);
  }
  auto* label = qobject_cast<QLabel*>(w);
  if (k.align) {
    if (label) label->setAlignment(k.align);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setAlignment(k.align);
  }
  if (k.range.declared())
    if (auto* e = qobject_cast<QLineEdit*>(w)) setFieldRange(e, k.range);
  if (k.heard.declared()) declareHeard(w, k.heard);
  if (k.wrap && label) label->setWordWrap(true);
  if (auto* box = qobject_cast<CheckBox*>(w); box && k.wrap) box->setWordWrap(true);
  if (k.back != kNoColour) {
    QPalette p = w->palette();
    // Window is the ground of labels and containers, Base that of text fields and lists; setting
    // both serves either kind.
    p.setColor(QPalette::Window, colourOf(k.back));
    p.setColor(QPalette::Base, colourOf(k.back));
    w->setPalette(p);
  }
  if (k.back != kNoColour || k.opaque) w->setAutoFillBackground(true);
  // On the ground just set: the letters take the shade that reads on it.
  if (k.fore != kNoColour) setLettersColour(w, k.fore);
  if (k.shape != QFrame::NoFrame)
    if (auto* f = qobject_cast<QFrame*>(w)) {
      f->setFrameShape(k.shape);
      f->setFrameShadow(k.shadow);
    }
  if (k.checked) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setChecked(true);
  }
  if (k.sheet) w->setStyleSheet(QString::fromUtf8(k.sheet));
  if (k.tip) w->setToolTip(QString::fromUtf8(k.tip));
  // A button's tip is what a screen reader says after its name: where it
  // says the name again ("Print" "Print a hard copy"), it names the button.
  QString words = QString::fromUtf8(k.accessible);
  // The tip is taken when there is no accessible name or when it contains that name in any case.
  // With the name "Close" and the tip "Leave this window", "Close" stays.
  if (k.tip && qobject_cast<QAbstractButton*>(w) &&
      (words.isEmpty() || QString::fromUtf8(k.tip).contains(words, Qt::CaseInsensitive)))
    words = QString::fromUtf8(k.tip);
  if (!words.isEmpty()) setAccessibleWords(w, words);
  place(w, r);
  if (k.disabled) w->setEnabled(false);
  if (k.hidden) w->hide();
}

void reportWrongClass(const char* name, const char* wanted) {
  // Held in a local because both the assert and the warning read its bytes.
  const QByteArray what = QByteArray("control \"") + name + "\" is not a " + wanted;
  Q_ASSERT_X(false, "kit::build", what.constData());
  qWarning("kit::build: %s", what.constData());
}

void reportMissing(const QString& name, const char* wanted) {
  const QByteArray what = "no " + QByteArray(wanted) + " \"" + name.toLatin1() + "\" among the window's controls";
  Q_ASSERT_X(false, "kit::NamedControls", what.constData());
  qWarning("kit::NamedControls: %s", what.constData());
}

}  // namespace detail

void NamedControls::add(QWidget* w) {
  // Unnamed controls are skipped, and a later control of the same name replaces the earlier one.
  // The map holds bare pointers and does not own the widgets.
  if (!w->objectName().isEmpty()) map_.insert(w->objectName(), w);
}

void NamedControls::add(const QWidgetList& made) {
  for (QWidget* w : made) add(w);
}

RowList& RowList::add(const QString& name, Kind kind, const QString& caption, double left, double top, double width,
                      double height, Look look, const QString& accessible, Slot slot) {
  // Name and caption stay null in the stored row until build() points them at the entry's own
  // bytes. Only the three texts are copied: the look's other strings, such as in, prompts or tip,
  // must stay alive until then.
  entries_.push_back({name.toLatin1(), caption.toUtf8(), accessible.toUtf8(),
                      Row{nullptr, kind, nullptr, left, top, width, height, look, slot}});
  return *this;
}

QWidgetList RowList::build(QWidget* parent) const {
  std::vector<Row> rows;
  rows.reserve(entries_.size());
  for (const Entry& e : entries_) {
    Row r = e.row;
    r.name = e.name.constData();
    r.caption = e.caption.constData();
    // An accessible name already in the look is kept when the entry has none.
    if (!e.accessible.isEmpty()) r.look.accessible = e.accessible.constData();
    rows.push_back(r);
  }
  return kit::build(parent, rows);
}

void Slot::fill(QWidget* w, const char* name) const {
  // A slot with no member does nothing. On a class mismatch put_ has already set the member to
  // null before the report.
  if (put_ && !put_(target_, w)) detail::reportWrongClass(name, "member of the slot's class");
}

QWidget* build(QWidget* parent, const Row& row) {
  // With a single row, both the container and the prompted control must already exist under the
  // parent.
  QWidget* w = make(row.look.in ? control<QWidget>(parent, row.look.in) : parent, row);
  detail::apply(w, row);
  row.slot.fill(w, row.name);
  if (row.look.prompts) {
    tieRowPrompt(w, control<QWidget>(parent, row.look.prompts));
    settleAccessibleNames(parent->window());
  }
  return w;
}

QWidgetList build(QWidget* parent, std::span<const Row> rows) {
  QHash<QString, QWidget*> made;
  QWidgetList widgets;
  widgets.reserve(qsizetype(rows.size()));
  for (const Row& r : rows) {
    // The hash fills as rows are made, so a container row must come before the rows that sit in
    // it.
    QWidget* w = make(r.look.in ? named(made, parent, r.look.in) : parent, r);
    detail::apply(w, r);
    r.slot.fill(w, r.name);
    widgets.push_back(w);
    // Unnamed rows are left out, so no other row can refer to them. A repeated name refers to the
    // latest row made.
    if (r.name && *r.name) made.insert(QString::fromLatin1(r.name), w);
  }
  // Prompts wait for a second pass because a label often precedes its field in the table. Each row
  // added exactly one widget, so index i matches in both lists.
  for (size_t i = 0; i < rows.size(); ++i) {
    const char* target = rows[i].look.prompts;
    if (!target) continue;
    tieRowPrompt(widgets[qsizetype(i)], named(made, parent, target));
  }
  settleAccessibleNames(parent->window());
  return widgets;
}

}  // namespace kit
