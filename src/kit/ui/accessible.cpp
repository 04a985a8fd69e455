#include "kit/ui/accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <climits>
#include <vector>

namespace kit {
namespace {

// Controls heard by what they show; the window's words only describe them.
bool showsItsCaption(QWidget* w) {
  if (qobject_cast<QLabel*>(w)) return true;
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return !b->text().isEmpty();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return !g->title().isEmpty();
  return false;
}

// The name this file gave a field from its prompt, so that it can be given
// again when the prompt changes; a name the window set itself is never touched.
constexpr const char* kPromptName = "kit_promptName";
// A value's unit shown away from it (setShownUnit).
constexpr const char* kShownUnit = "kit_shownUnit";

// A caption as it shows: a single "&" marks its accelerator, "&&" shows "&".
QString withoutMnemonic(QString t) {
  t.replace(QLatin1String("&&"), QStringLiteral("\x1f"));
  t.remove(QLatin1Char('&'));
  return t.replace(QLatin1Char('\x1f'), QLatin1Char('&'));
}

QString promptText(const QLabel* prompt) { return withoutMnemonic(prompt->text().trimmed()); }

// A text as a person reads it: rich text as its plain words, white space squeezed.
QString plainText(const QLabel* l) {
  const QString t = l->text();
  const bool rich = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t));
  return (rich ? QTextDocumentFragment::fromHtml(t).toPlainText() : t).simplified();
}

// The kinds of words a label shows, as they tell what a value beside them is.
enum class Shows { Nothing, Number, Unit, Words };

Shows whatItShows(const QLabel* l) {
  const QString t = plainText(l);
  if (t.isEmpty() || !l->pixmap().isNull()) return Shows::Nothing;
  if (showsNumber(t)) return Shows::Number;
  if (looksLikeUnit(t)) return Shows::Unit;
  return Shows::Words;
}

// Where the first character of a one-line label's text is drawn, in its
// parent's coordinates.
int textOrigin(const QLabel* l) {
  const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  const int width = l->fontMetrics().horizontalAdvance(l->text());
  int x = room.left();
  if (l->alignment() & Qt::AlignRight) x = room.right() - width;
  else if (l->alignment() & Qt::AlignHCenter) x = room.left() + (room.width() - width) / 2;
  return l->x() + x;
}

// Where a label's words are drawn, in its parent's coordinates: a wide label
// with a short caption, or a caption led by spaces, covers only its words.
QRect drawnRect(const QLabel* l) {
  const QString t = l->text();
  if (l->wordWrap() || t.contains(QLatin1Char('\n')) || t.trimmed().isEmpty()) {
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return (l->fontMetrics().boundingRect(room, flags, t) & room).translated(l->pos());
  }
  const QFontMetrics fm = l->fontMetrics();
  qsizetype first = 0;
  while (t.at(first).isSpace()) ++first;
  const int left = textOrigin(l) + fm.horizontalAdvance(t.left(first));
  const int width = fm.horizontalAdvance(t.mid(first).trimmed());
  return {left, l->y(), std::max(1, width), l->height()};
}

// One label around a value, as the value's description reads it.
struct Around {
  const QLabel* label;
  Shows shows;
  QRect drawn;  // its words, in the parent's coordinates
};

// A caption as a description says it: without the "=" or ":" that leads to its value.
QString captionWords(const QLabel* l) {
  QString t = plainText(l);
  if (l->buddy()) t = promptText(l).simplified();
  while (!t.isEmpty() && (t.endsWith(QLatin1Char('=')) || t.endsWith(QLatin1Char(':')))) t = t.chopped(1).trimmed();
  return t;
}

// A unit as a description says it: "(in.)" says "in.".
QString unitWords(QString t) {
  t = t.simplified();
  if (t.size() > 2 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) t = t.mid(1, t.size() - 2);
  return t.trimmed();
}

// On the value's row: the middle of one lies within the other's height.
bool sameRow(const QRect& a, const QRect& b) {
  return (a.center().y() >= b.top() && a.center().y() <= b.bottom()) ||
         (b.center().y() >= a.top() && b.center().y() <= a.bottom());
}

// A column heading over a value is, where several headings share one label
// ("Bolt-up:        Allw.        %Allw."), the part drawn over the value:
// parts are set apart by two spaces or more. A unit row's part must lie over
// the value; a heading's nearest part names it.
QString headingOver(const Around& h, const QRect& value, bool mustOverlap = false) {
  const QLabel* l = h.label;
  const QString t = l->text();
  if (l->wordWrap() || t.contains(QLatin1Char('\n'))) return captionWords(l);
  static const QRegularExpression part(QStringLiteral("\\S+(?: \\S+)*"));
  const QFontMetrics fm = l->fontMetrics();
  const int origin = textOrigin(l);
  QString best;
  int bestOverlap = 0, bestDistance = INT_MAX;
  for (auto it = part.globalMatch(t); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const int left = origin + fm.horizontalAdvance(t.left(m.capturedStart()));
    const int right = left + fm.horizontalAdvance(m.captured());
    const int overlap = std::min(right, value.right()) - std::max(left, value.left());
    const int distance = std::abs((left + right) / 2 - value.center().x());
    if (overlap > bestOverlap || (bestOverlap == 0 && distance < bestDistance)) {
      best = m.captured();
      bestOverlap = std::max(overlap, 0);
      bestDistance = distance;
    }
  }
  if (mustOverlap && bestOverlap == 0) return {};
  while (!best.isEmpty() && (best.endsWith(QLatin1Char('=')) || best.endsWith(QLatin1Char(':'))))
    best = best.chopped(1).trimmed();
  return best;
}

// The labels beside a value in its container, showing, with their words' places.
std::vector<Around> labelsAround(const QLabel* value) {
  std::vector<Around> out;
  QWidget* parent = value->parentWidget();
  if (!parent) return out;
  for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (l == value || !l->isVisibleTo(parent)) continue;
    const Shows s = whatItShows(l);
    out.push_back({l, s, s == Shows::Nothing ? l->geometry() : drawnRect(l)});
  }
  return out;
}

// What a person reads beside a value: the row's caption, the column's heading
// and the unit.
struct Beside {
  QString caption, heading, unit;
};

Beside readBeside(const QLabel* value) {
  const QRect at = value->geometry();
  const std::vector<Around> around = labelsAround(value);
  // Small overlaps come from rounding twips to pixels.
  constexpr int kSlack = 3;

  // The row: to the left, nearest first; to the right, nearest first.
  std::vector<const Around*> left, right;
  for (const Around& a : around) {
    if (!sameRow(a.drawn, at)) continue;
    if (a.drawn.right() <= at.left() + kSlack && a.drawn.left() < at.left()) left.push_back(&a);
    else if (a.drawn.left() >= at.right() - kSlack && a.drawn.right() > at.right()) right.push_back(&a);
  }
  std::sort(left.begin(), left.end(), [](auto* a, auto* b) { return a->drawn.right() > b->drawn.right(); });
  std::sort(right.begin(), right.end(), [](auto* a, auto* b) { return a->drawn.left() < b->drawn.left(); });

  // Captions to the left up to the value or unit before them ("Axial Stress
  // (Pressure at g0 end)"); in a table the other values of the row lie between.
  QStringList caption;
  bool inTable = false;  // other values of the row stand beside it
  for (size_t i = 0; i < left.size(); ++i) {
    const Around* a = left[i];
    const bool unitOfValueBefore = a->shows == Shows::Unit && i + 1 < left.size() &&
                                   (left[i + 1]->shows == Shows::Number || left[i + 1]->shows == Shows::Nothing);
    const bool words = a->shows == Shows::Words || (a->shows == Shows::Unit && !unitOfValueBefore);
    if (words) caption.prepend(captionWords(a->label));
    else if (!caption.isEmpty()) break;
    else if (a->shows == Shows::Number) inTable = true;
  }

  // The unit: the first label to the right, where it shows a unit.
  QString unit;
  for (const Around* a : right) {
    if (a->shows == Shows::Nothing) continue;
    if (a->shows == Shows::Unit) unit = unitWords(plainText(a->label));
    if (a->shows == Shows::Number) inTable = true;
    break;
  }
  // A unit over a column stands in a row of units; a unit beside another
  // value is that value's.
  const auto besideAValue = [&around](const Around* u) {
    return std::any_of(around.begin(), around.end(),
                       [u](const Around& v) { return v.shows == Shows::Number && sameRow(v.drawn, u->drawn); });
  };

  // The column: above, nearest first, past the other values of the column
  // and a row of units under the heading.
  QString heading;
  std::vector<const Around*> above;
  for (const Around& a : around)
    if (a.drawn.bottom() <= at.top() + kSlack && a.drawn.top() < at.top() &&
        std::min(a.drawn.right(), at.right()) - std::max(a.drawn.left(), at.left()) > 0)
      above.push_back(&a);
  std::sort(above.begin(), above.end(), [](auto* a, auto* b) { return a->drawn.bottom() > b->drawn.bottom(); });
  for (const Around* a : above) {
    if (a->shows == Shows::Number || a->shows == Shows::Nothing) continue;
    if (a->shows == Shows::Unit) {
      if (unit.isEmpty() && !besideAValue(a)) unit = unitWords(headingOver(*a, at, true));
      continue;
    }
    // A heading names a column only where the row holds other values; over a
    // lone value beside its prompt, the words above are another row's.
    if (!inTable && !caption.isEmpty()) break;
    // Labels set side by side over the column read as one heading ("σ" "Cp").
    std::vector<const Around*> parts;
    for (const Around* b : above)
      if (b->shows != Shows::Number && b->shows != Shows::Nothing && sameRow(b->drawn, a->drawn)) parts.push_back(b);
    std::sort(parts.begin(), parts.end(), [](auto* x, auto* y) { return x->drawn.left() < y->drawn.left(); });
    const Around* before = nullptr;
    for (const Around* b : parts) {
      const QString words = headingOver(*b, at);
      if (words.isEmpty()) continue;
      // Labels that touch read as one word ("σ" "Cp": "σCp").
      if (before && b->label->x() > before->label->geometry().right() + 3) heading += QLatin1Char(' ');
      heading += words;
      before = b;
    }
    break;
  }

  return {caption.join(QLatin1Char(' ')).simplified(), heading.simplified(), unit.simplified()};
}

// A table drawn as one rich-text label (the bolt area data), read row by
// row, each value after its column heading: "Size 1/2, TPI 13, Root in2
// 0.126; Size 9/16, ...", where its shown text alone is one run of numbers.
QString tableReading(const QLabel* l) {
  const QString t = l->text();
  if (!t.contains(QLatin1String("<table"), Qt::CaseInsensitive)) return {};
  QTextDocument doc;
  doc.setHtml(t);
  const auto cellText = [](QTextTable* table, int r, int c) {
    const QTextTableCell cell = table->cellAt(r, c);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().simplified();
  };
  QStringList rows;
  for (QTextFrame* f : doc.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(f);
    if (!table) continue;
    QStringList heads;
    for (int c = 0; c < table->columns(); ++c) heads << cellText(table, 0, c);
    for (int r = 1; r < table->rows(); ++r) {
      QStringList cells;
      for (int c = 0; c < table->columns(); ++c)
        if (const QString v = cellText(table, r, c); !v.isEmpty())
          cells << (heads.at(c).isEmpty() ? v : heads.at(c) + QLatin1Char(' ') + v);
      rows << cells.join(QStringLiteral(", "));
    }
  }
  return rows.join(QStringLiteral("; "));
}

// A label as the screen reader asks for it: its name is what it shows, and a
// value's description is worked out when asked, so it follows every new
// caption and unit of the window.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
  QLabel* label() const { return static_cast<QLabel*>(widget()); }

  QAccessible::Role role() const override {
    return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      if (const QString own = widget()->accessibleName(); !own.isEmpty()) return own;
      return label()->buddy() ? promptText(label()) : plainText(label());
    }
    if (t == QAccessible::Description) {
      if (const QString said = valueDescription(label()); !said.isEmpty()) return said;
      if (const QString rows = tableReading(label()); !rows.isEmpty()) return rows;
    }
    return QAccessibleWidget::text(t);
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto rels = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && label()->buddy())
      rels.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
    return rels;
  }
};

QAccessibleInterface* labelAccessible(const QString& cls, QObject* o) {
  if (cls == QLatin1String("QLabel") && o && o->isWidgetType()) return new LabelAccessible(static_cast<QWidget*>(o));
  return nullptr;
}

QString frameCaption(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (auto* g = qobject_cast<const QGroupBox*>(p); g && !g->title().trimmed().isEmpty())
      return g->title().trimmed();
  return {};
}

}  // namespace

void setAccessibleWords(QWidget* w, const QString& words) {
  if (showsItsCaption(w)) w->setAccessibleDescription(words);
  else w->setAccessibleName(words);
}

void tiePrompt(QLabel* prompt, QWidget* target) {
  prompt->setBuddy(target);
  const QString said = promptText(prompt);
  if (said.isEmpty()) return;
  if (qobject_cast<QLabel*>(target)) {
    // A value label: heard as its value, described by its prompt.
    if (target->accessibleDescription().isEmpty()) target->setAccessibleDescription(said);
    return;
  }
  // A button says what it is itself.
  if (auto* b = qobject_cast<QAbstractButton*>(target); b && !b->text().isEmpty()) return;
  if (target->accessibleName().isEmpty()) {
    target->setAccessibleName(said);
    target->setProperty(kPromptName, said);
  }
}

void settleAccessibleNames(QWidget* window) {
  if (!window) return;
  // A frame is heard by its own caption: unnamed, a frame inside another
  // would be heard by the outer one's (Qt names a control in a frame by the
  // frame's title).
  for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
    const QString given = g->property(kPromptName).toString();
    if (!g->accessibleName().isEmpty() && g->accessibleName() != given) continue;
    const QString title = withoutMnemonic(g->title()).simplified();
    g->setAccessibleName(title);
    g->setProperty(kPromptName, title);
  }
  // Fields named by a prompt, in the window's order, with the prompt naming each.
  QHash<QWidget*, QLabel*> promptOf;
  for (QLabel* l : window->findChildren<QLabel*>())
    if (QWidget* b = l->buddy(); b && !qobject_cast<QLabel*>(b) && !qobject_cast<QAbstractButton*>(b))
      promptOf.insert(b, l);
  QHash<QString, int> seen;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const QString given = w->property(kPromptName).toString();
    QLabel* prompt = promptOf.value(w);
    const bool ours = !given.isNull() && w->accessibleName() == given;
    if (!prompt || (!ours && !w->accessibleName().isEmpty())) {
      // Named by the window itself: only counted, so a prompt does not repeat it.
      if (!w->accessibleName().isEmpty() && qobject_cast<QLineEdit*>(w)) seen[w->accessibleName()]++;
      continue;
    }
    QString said = promptText(prompt);
    if (said.isEmpty()) continue;
    if (seen.value(said) > 0) {
      const QString frame = frameCaption(w, window);
      if (!frame.isEmpty()) said = frame + QLatin1Char(' ') + said;
    }
    seen[said]++;
    w->setAccessibleName(said);
    w->setProperty(kPromptName, said);
  }
}

bool showsNumber(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral("^[-+]?\\s*(\\d[\\d,]*(\\.\\d*)?|\\.\\d+)(\\s*[eE]\\s*[-+]?\\d+)?\\s*%?$"));
  return number.match(text.simplified()).hasMatch();
}

bool looksLikeUnit(const QString& text) {
  // Lower-case atoms of the units the windows show; a bare letter counts
  // only as "m", "N" or "%" (a lone "A" or "C" is a dimension's name).
  static const QSet<QString> atoms = {
      QStringLiteral("mm"),   QStringLiteral("cm"),   QStringLiteral("m"),    QStringLiteral("km"),
      QStringLiteral("in"),   QStringLiteral("ins"),  QStringLiteral("inch"), QStringLiteral("ft"),
      QStringLiteral("n"),    QStringLiteral("kn"),   QStringLiteral("mn"),   QStringLiteral("lb"),
      QStringLiteral("lbs"),  QStringLiteral("lbf"),  QStringLiteral("kip"),  QStringLiteral("kips"),
      QStringLiteral("kg"),   QStringLiteral("kgf"),  QStringLiteral("tonne"), QStringLiteral("pa"),
      QStringLiteral("kpa"),  QStringLiteral("mpa"),  QStringLiteral("gpa"),  QStringLiteral("bar"),
      QStringLiteral("barg"), QStringLiteral("g"),    QStringLiteral("psi"),  QStringLiteral("psig"),
      QStringLiteral("psia"), QStringLiteral("ksi"),  QStringLiteral("deg"),  QStringLiteral("degc"),
      QStringLiteral("degf"), QStringLiteral("c"),    QStringLiteral("f"),    QStringLiteral("k"),
      QStringLiteral("°c"),   QStringLiteral("°f"),   QStringLiteral("°"),    QStringLiteral("rad"),
      QStringLiteral("nm"),   QStringLiteral("nmm"),  QStringLiteral("knm"),  QStringLiteral("s"),
      QStringLiteral("sec"),  QStringLiteral("hr"),   QStringLiteral("h"),    QStringLiteral("min"),
      QStringLiteral("hz"),   QStringLiteral("w"),    QStringLiteral("kw"),   QStringLiteral("j"),
      QStringLiteral("kj"),   QStringLiteral("btu"),  QStringLiteral("%"),    QStringLiteral("per"),
      QStringLiteral("10^6"), QStringLiteral("mm²"),  QStringLiteral("m²"),   QStringLiteral("m³"),
      QStringLiteral("kg/m"), QStringLiteral("db"),   QStringLiteral("dba"),  QStringLiteral("rpm"),
      QStringLiteral("l"),    QStringLiteral("gal"),  QStringLiteral("t"),
  };
  static const QSet<QString> bareLetters = {QStringLiteral("m"), QStringLiteral("N"), QStringLiteral("%")};
  QString t = text.simplified();
  if (showsNumber(t)) return false;
  if (t.size() > 2 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) t = t.mid(1, t.size() - 2);
  while (t.endsWith(QLatin1Char('.'))) t.chop(1);
  t = t.trimmed();
  if (t.isEmpty() || t.size() > 14) return false;
  if (t.size() == 1) return bareLetters.contains(t);
  static const QRegularExpression split(QStringLiteral("[\\s/.*·^()-]+"));
  int atomsSeen = 0;
  for (QString token : t.split(split, Qt::SkipEmptyParts)) {
    // Powers: "mm2", "in.4", "cm4", "m²".
    while (!token.isEmpty() && (token.back().isDigit() || token.back() == QChar(0xB2) || token.back() == QChar(0xB3)))
      token.chop(1);
    if (token.isEmpty()) continue;
    if (!atoms.contains(token.toLower())) return false;
    ++atomsSeen;
  }
  return atomsSeen > 0;
}

QString valueDescription(const QLabel* value) {
  if (!value || !showsNumber(plainText(value))) return {};
  const Beside b = readBeside(value);
  // A prompt tied to the value names it as the prompt reads now; else the
  // row's caption and the column's heading ("Hub Stress Allw.").
  QString said;
  if (QWidget* window = value->window())
    for (const QLabel* p : window->findChildren<QLabel*>())
      if (p->buddy() == value && p->isVisibleTo(window)) {
        said = captionWords(p);
        break;
      }
  if (said.isEmpty()) said = QStringList{b.caption, b.heading}.join(QLatin1Char(' ')).trimmed();
  // Where nothing around it says what it is, the window's own words do.
  if (said.isEmpty()) said = value->accessibleDescription().trimmed();
  const QString unit = b.unit.isEmpty() ? value->property(kShownUnit).toString() : b.unit;
  if (!unit.isEmpty() && !said.contains(unit)) said = said.isEmpty() ? unit : said + QStringLiteral(", ") + unit;
  return said;
}

void setShownUnit(QLabel* value, const QString& unit) { value->setProperty(kShownUnit, unit); }

void describeValuesToScreenReaders() {
  static const bool installed = (QAccessible::installFactory(labelAccessible), true);
  Q_UNUSED(installed);
}

QString heardText(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  if (!a) return {};
  const QString name = a->text(QAccessible::Name);
  const QString description = a->text(QAccessible::Description);
  if (description.isEmpty() || description == name) return name;
  return name.isEmpty() ? description : name + QLatin1Char(' ') + description;
}

}  // namespace kit
