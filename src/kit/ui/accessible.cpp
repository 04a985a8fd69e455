#include "kit/ui/accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <vector>

#include "kit/ui/appearing.h"
#include "kit/ui/covered.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/keptchildren.h"
#include "kit/ui/marks.h"
#include "kit/ui/messagewindow.h"
#include "kit/ui/readingstamp.h"
#include "kit/ui/textboundary.h"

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
constexpr const char* kNoUnit = "kit_noUnit";
// The label beside another value that shows this value's unit (setUnitShownBy).
constexpr const char* kUnitLabel = "kit_unitLabel";
// The field a unit label stands beside, when the field has no prompt: the
// unit labels the field, so the field is heard with its unit.
constexpr const char* kUnitOfField = "kit_unitOfField";
// What a value or field is heard as, declared where the window builds it
// (kit::Heard): the names of the labels saying its row, group and column,
// and of the label showing its unit ("" for none).
constexpr const char* kHeardAs = "kit_heardAs";
constexpr const char* kHeardUnit = "kit_heardUnit";
// What a value shown as failing its check says after it ("over allowable").
constexpr const char* kFailing = "kit_failing";
// The description tiePrompt gave a value label from its prompt: the prompt,
// not the window, said it.
constexpr const char* kTiedWords = "kit_tiedWords";
// The name a screen reader was last given for a label, and the text the
// label showed then.
constexpr const char* kNameGiven = "kit_nameGiven";
constexpr const char* kNamedText = "kit_namedText";

// What a pure function of a text gave for it, so that the many labels of a
// panel, built again at each run with the same captions, and a screen
// reader's questions after each change, read each text once: a reader asks
// about every label of a window after each change, and each answer reads the
// labels around it. Kept to a bounded number of texts.
template <class Key, class Value>
class Memo {
 public:
  template <class F>
  const Value& operator()(const Key& key, F&& workOut) {
    if (auto it = seen_.constFind(key); it != seen_.cend()) return *it;
    if (seen_.size() >= kMost) seen_.clear();
    return *seen_.insert(key, workOut());
  }

 private:
  static constexpr qsizetype kMost = 8192;
  QHash<Key, Value> seen_;
};

// A caption as it shows: a single "&" marks its accelerator, "&&" shows "&".
QString withoutMnemonic(QString t) {
  t.replace(QLatin1String("&&"), QStringLiteral("\x1f"));
  t.remove(QLatin1Char('&'));
  return t.replace(QLatin1Char('\x1f'), QLatin1Char('&'));
}

QString promptText(const QLabel* prompt) { return withoutMnemonic(prompt->text().trimmed()); }

// Whether a label shows a picture. Writing a text or a picture clears the
// other, so a label showing a text shows none; read so without the copy of
// the picture QLabel::pixmap() makes at each call.
bool showsPicture(const QLabel* l) { return l->text().isEmpty() && !l->pixmap().isNull(); }

// A text as a person reads it: rich text as its plain words, white space
// squeezed. Read once per change of a window while a question about it is
// answered (below), else looked up by the text.
QString plainText(const QLabel* l);

QString workedOutPlainText(const QLabel* l) {
  static Memo<std::pair<int, QString>, QString> memo;
  const QString t = l->text();
  return memo({int(l->textFormat()), t}, [&] {
    const bool rich = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t));
    return (rich ? QTextDocumentFragment::fromHtml(t).toPlainText() : t).simplified();
  });
}

// Where and how wide a text is drawn in a label's font: the same for every
// label showing it in that font on a screen of that resolution. Each font and
// resolution is numbered once, so a measure is looked up by the number and
// the text rather than by hashing the font at each look-up (most labels of a
// window share one font, its copies found by their shared data).
class Measures {
 public:
  int advance(const QLabel* l, const QString& text) {
    if (text.isEmpty()) return 0;
    const std::pair<qsizetype, QString> key{fontNumber(l), text};
    if (auto it = width_.constFind(key); it != width_.cend()) return *it;
    if (width_.size() >= kMost) width_.clear();
    return *width_.insert(key, l->fontMetrics().horizontalAdvance(text));
  }
  // The text laid out in `room` with `flags`, as QFontMetrics::boundingRect.
  QRect bounds(const QLabel* l, const QRect& room, int flags, const QString& text) {
    const Bounds key{fontNumber(l), room, flags, text};
    if (auto it = bounds_.constFind(key); it != bounds_.cend()) return *it;
    if (bounds_.size() >= kMost) bounds_.clear();
    return *bounds_.insert(key, l->fontMetrics().boundingRect(room, flags, text));
  }

 private:
  static constexpr qsizetype kMost = 8192;
  struct Bounds {
    qsizetype font;
    QRect room;
    int flags;
    QString text;
    bool operator==(const Bounds&) const = default;
    friend size_t qHash(const Bounds& b, size_t seed = 0) {
      return qHashMulti(seed, b.font, b.room.x(), b.room.y(), b.room.width(), b.room.height(), b.flags, b.text);
    }
  };
  qsizetype fontNumber(const QLabel* l) {
    const QFont font = l->font();
    const int dpi = l->logicalDpiY();
    qsizetype n = 0;
    while (n < qsizetype(fonts_.size()) &&
           (fonts_[n].second != dpi || !(fonts_[n].first.isCopyOf(font) || fonts_[n].first == font)))
      ++n;
    if (n < qsizetype(fonts_.size())) return n;
    // Bounded: forgetting the fonts forgets what was measured in them.
    if (n >= 64) {
      fonts_.clear();
      width_.clear();
      bounds_.clear();
    }
    fonts_.emplace_back(font, dpi);
    return qsizetype(fonts_.size()) - 1;
  }
  std::vector<std::pair<QFont, int>> fonts_;
  QHash<std::pair<qsizetype, QString>, int> width_;
  QHash<Bounds, QRect> bounds_;
};

Measures& measures() {
  static Measures m;
  return m;
}

int advanceOf(const QLabel* l, const QString& text) { return measures().advance(l, text); }

// Words a calculation writes into a cell as its verdict or in place of a
// value: "OK", "*FAIL*", "N/A", "not in table", ".".
bool workedOutVerdict(QString t);
bool verdictText(const QString& t) {
  static Memo<QString, bool> memo;
  return memo(t, [&] { return workedOutVerdict(t); });
}

bool workedOutVerdict(QString t) {
  static const QSet<QString> verdicts = {
      QStringLiteral("ok"),         QStringLiteral("o.k"),          QStringLiteral("not ok"),
      QStringLiteral("fail"),       QStringLiteral("fails"),        QStringLiteral("failed"),
      QStringLiteral("pass"),       QStringLiteral("passes"),       QStringLiteral("passed"),
      QStringLiteral("n/a"),        QStringLiteral("n.a"),          QStringLiteral("na"),
      QStringLiteral("not in table"), QStringLiteral("not applicable"), QStringLiteral("none"),
      QStringLiteral("yes"),        QStringLiteral("no"),           QStringLiteral("acceptable"),
      QStringLiteral("not acceptable"), QStringLiteral("unacceptable"), QStringLiteral("overstressed"),
      QStringLiteral("adequate"),   QStringLiteral("inadequate"),   QStringLiteral("satisfactory"),
      QStringLiteral("unsatisfactory"),
  };
  t = t.simplified().toLower();
  // A lone mark: ".", "-", "*", "<", ">".
  if (!t.isEmpty() && std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); }))
    return t.size() <= 3;
  while (!t.isEmpty() && (t.front() == QLatin1Char('*') || t.front() == QLatin1Char('!'))) t.remove(0, 1);
  while (!t.isEmpty() && (t.back() == QLatin1Char('*') || t.back() == QLatin1Char('!') || t.back() == QLatin1Char('.')))
    t.chop(1);
  return verdicts.contains(t.trimmed());
}

// The words of a verdict cell saying its check fails, without the marks
// around them ("*FAIL*" says "FAIL"); empty for any other text.
QString failingVerdictWords(const QString& text) {
  static const QSet<QString> failing = {
      QStringLiteral("fail"),         QStringLiteral("fails"),          QStringLiteral("failed"),
      QStringLiteral("not ok"),       QStringLiteral("not acceptable"), QStringLiteral("unacceptable"),
      QStringLiteral("overstressed"), QStringLiteral("inadequate"),     QStringLiteral("unsatisfactory"),
  };
  QString t = text.simplified();
  const auto mark = [](QChar c) { return c == QLatin1Char('*') || c == QLatin1Char('!') || c.isSpace(); };
  while (!t.isEmpty() && mark(t.front())) t.remove(0, 1);
  while (!t.isEmpty() && (mark(t.back()) || t.back() == QLatin1Char('.'))) t.chop(1);
  return failing.contains(t.toLower()) ? t : QString();
}

// The labels the calculation writes, marked as they show a number: such a
// label never says what another value is. Kept apart from the label, as
// marking it is part of answering a question: setting a property would
// send an event through every filter of the program for each new label.
// Each is held by a guarded pointer, so that one made where a destroyed one
// stood is not taken for it.
class ResultCells {
 public:
  bool has(const QLabel* l) const {
    auto it = cells_.constFind(l);
    return it != cells_.cend() && it->data() == l;
  }
  void mark(const QLabel* l) {
    if (has(l)) return;
    // Bounded by the labels alive: those destroyed are forgotten as the
    // table doubles.
    if (cells_.size() >= most_) {
      cells_.removeIf([](const auto& cell) { return cell.value().isNull(); });
      most_ = std::max(most_, 2 * cells_.size());
    }
    cells_.insert(l, QPointer<QLabel>(const_cast<QLabel*>(l)));
  }
  void forget(const QLabel* l) { cells_.remove(l); }

 private:
  QHash<const QLabel*, QPointer<QLabel>> cells_;
  qsizetype most_ = 1024;
};

ResultCells& resultCells() {
  static ResultCells cells;
  return cells;
}

// A cell the calculation writes: it has shown a number, or it shows a verdict.
bool isResultCell(const QLabel* l) { return verdictText(plainText(l)) || resultCells().has(l); }

// The kinds of words a label shows, as they tell what a value beside them is.
// A Result is a cell the calculation writes in words ("OK", "N/A"): like a
// number, it stands in a row or column of values and is nobody's caption.
enum class Shows { Nothing, Number, Result, Unit, Words };

Shows workedOutShows(const QLabel* l) {
  const QString t = plainText(l);
  // A label still showing its own control name holds the design's stand-in
  // for a text no code has written yet.
  if (t.isEmpty() || showsPicture(l) || t == l->objectName()) return Shows::Nothing;
  if (showsNumber(t)) {
    // Once a number, always a result cell, whatever it shows next.
    resultCells().mark(l);
    return Shows::Number;
  }
  if (looksLikeUnit(t)) return Shows::Unit;
  if (isResultCell(l)) return Shows::Result;
  return Shows::Words;
}

// What a label shows a reader: its plain text, or nothing where it shows a
// picture or still its own control name (the design's stand-in for a text
// no code has written yet: a control name never reaches a screen reader).
QString shownText(const QLabel* l) {
  const QString t = plainText(l);
  return showsPicture(l) || t == l->objectName() ? QString() : t;
}

bool valueLike(Shows s) { return s == Shows::Number || s == Shows::Result; }

// Where the first character of a one-line label's text is drawn, in its
// parent's coordinates.
int textOrigin(const QLabel* l) {
  const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  const int width = advanceOf(l, l->text());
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
    return (measures().bounds(l, room, flags, t) & room).translated(l->pos());
  }
  qsizetype first = 0;
  while (t.at(first).isSpace()) ++first;
  const int left = textOrigin(l) + advanceOf(l, t.left(first));
  const int width = advanceOf(l, t.mid(first).trimmed());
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
  // Each part with where it starts in the text.
  static Memo<QString, std::vector<std::pair<qsizetype, QString>>> partsOf;
  const auto& parts = partsOf(t, [&t] {
    static const QRegularExpression part(QStringLiteral("\\S+(?: \\S+)*"));
    std::vector<std::pair<qsizetype, QString>> out;
    for (auto it = part.globalMatch(t); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      out.emplace_back(m.capturedStart(), m.captured());
    }
    return out;
  });
  const int origin = textOrigin(l);
  QString best;
  qsizetype bestStart = 0;
  int bestOverlap = 0, bestDistance = INT_MAX;
  for (const auto& [start, captured] : parts) {
    const int left = origin + advanceOf(l, t.left(start));
    const int right = left + advanceOf(l, captured);
    const int overlap = std::min(right, value.right()) - std::max(left, value.left());
    const int distance = std::abs((left + right) / 2 - value.center().x());
    if (overlap > bestOverlap || (bestOverlap == 0 && distance < bestDistance)) {
      best = captured;
      bestStart = start;
      bestOverlap = std::max(overlap, 0);
      bestDistance = distance;
    }
  }
  if (mustOverlap && bestOverlap == 0) return {};
  // A heading led by the name of its group of columns ("Bolt-up:  Allw.
  // %Allw.", "Design:  Allw.  % Allw."): a column after the first is heard
  // with the group's name, else two columns read alike ("Allw."). Parts
  // each ending in a colon are columns of their own ("limit values:
  // actual:").
  const auto colon = [](const auto& part) { return part.second.endsWith(QLatin1Char(':')); };
  if (!parts.empty() && bestStart != parts.front().first && colon(parts.front()) &&
      std::none_of(parts.begin() + 1, parts.end(), colon))
    best = parts.front().second.chopped(1) + QLatin1Char(' ') + best;
  while (!best.isEmpty() && (best.endsWith(QLatin1Char('=')) || best.endsWith(QLatin1Char(':'))))
    best = best.chopped(1).trimmed();
  return best;
}

// What a window's labels are heard as, worked out once per change of the
// window (kit/ui/readingstamp.h) rather than at each question: a label's
// name reads the labels around it, and a caption's relations the name of
// every value beside it, so each question would lay out every label of the
// panel, for every label of it. Kept while a question is answered
// (Answering) and looked up only for labels of the window asked about.
struct HeardCache {
  quint64 stamp = 0;
  // The showing labels of a container, with what they show and where.
  QHash<const QWidget*, std::vector<Around>> around;
  QHash<const QLabel*, QString> plain;
  QHash<const QLabel*, Shows> shows;
  QHash<const QLabel*, QString> heard;
  QHash<const QLabel*, QList<QLabel*>> saying;
  // The prompt showing for each value it is the buddy of.
  QHash<const QLabel*, const QLabel*> prompts;
  bool promptsKnown = false;
};

struct Answering;
Answering*& answering() {
  static Answering* a = nullptr;
  return a;
}

// A question being answered about a label: the cache of its window, brought
// up to date once, for everything the answer reads.
struct Answering {
  explicit Answering(const QWidget* w) : before(answering()), window(w->window()) {
    // Marks set as a question is answered change no name: the name given.
    // (A number's mark as a result cell is no property: set while it shows
    // the number, which it is heard by; what it shows next is a change of
    // its text.)
    static const bool marksIgnored = (ignoreReadingProperty(kNameGiven), ignoreReadingProperty(kNamedText), true);
    Q_UNUSED(marksIgnored);
    for (const Answering* a = before; a && !cache; a = a->before)
      if (a->window == window) cache = a->cache;
    if (!cache) {
      static std::unordered_map<const QWidget*, HeardCache> caches;
      const quint64 stamp = readingStamp(window);
      auto [it, made] = caches.try_emplace(window);
      if (made) QObject::connect(window, &QObject::destroyed, qApp, [w = window] { caches.erase(w); });
      cache = &it->second;
      if (cache->stamp != stamp) *cache = HeardCache{stamp};
    }
    answering() = this;
  }
  ~Answering() { answering() = before; }
  Answering(const Answering&) = delete;
  Answering& operator=(const Answering&) = delete;

  Answering* before;
  const QWidget* window;
  HeardCache* cache = nullptr;
};

// The cache an answer about `l` may read: its window's, while a question
// about that window is answered.
HeardCache* cacheFor(const QWidget* l) {
  Answering* a = answering();
  return a && l->window() == a->window ? a->cache : nullptr;
}

// What `workOut` gives for a label, kept in its window's cache (`kept`)
// while a question about the window is answered.
template <class V>
V keptPerChange(QHash<const QLabel*, V> HeardCache::*kept, const QLabel* l, V (*workOut)(const QLabel*)) {
  HeardCache* c = cacheFor(l);
  if (!c) return workOut(l);
  QHash<const QLabel*, V>& seen = c->*kept;
  if (auto it = seen.constFind(l); it != seen.cend()) return *it;
  V v = workOut(l);
  seen.insert(l, v);
  return v;
}

QString plainText(const QLabel* l) { return keptPerChange(&HeardCache::plain, l, &workedOutPlainText); }

// What a label shows, read once per change of its window while a question
// about the window is answered.
Shows whatItShows(const QLabel* l) { return keptPerChange(&HeardCache::shows, l, &workedOutShows); }

// The showing labels of a container, with their words' places.
std::vector<Around> labelsIn(const QWidget* parent) {
  std::vector<Around> out;
  for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (!l->isVisibleTo(parent)) continue;
    const Shows s = whatItShows(l);
    out.push_back({l, s, s == Shows::Nothing ? l->geometry() : drawnRect(l)});
  }
  return out;
}

// The labels beside a value in its container, showing, with their words' places.
std::vector<Around> labelsAround(const QLabel* value) {
  const QWidget* parent = value->parentWidget();
  if (!parent) return {};
  std::vector<Around> out;
  if (HeardCache* c = cacheFor(value)) {
    auto it = c->around.find(parent);
    if (it == c->around.end()) it = c->around.insert(parent, labelsIn(parent));
    out.reserve(it->size());
    std::copy_if(it->begin(), it->end(), std::back_inserter(out), [value](const Around& a) { return a.label != value; });
    return out;
  }
  out = labelsIn(parent);
  std::erase_if(out, [value](const Around& a) { return a.label == value; });
  return out;
}

// A text that says what something is and, at its end, the unit its values
// are in: "Approx. Clearance (mm.)", "Moment of Inertia: (in4)",
// "Y-5300 Component Moments: N.mm", "Local Stresses (psi):". A text that is
// only a unit is all unit.
struct WordsAndUnit {
  QString words, unit;
};

WordsAndUnit workedOutSplit(const QString& text);
WordsAndUnit splitUnit(const QString& text) {
  static Memo<QString, WordsAndUnit> memo;
  return memo(text, [&] { return workedOutSplit(text); });
}

WordsAndUnit workedOutSplit(const QString& text) {
  QString t = text.simplified();
  while (!t.isEmpty() && (t.endsWith(QLatin1Char(':')) || t.endsWith(QLatin1Char('='))))
    t = t.chopped(1).trimmed();
  if (t.isEmpty()) return {};
  if (looksLikeUnit(t)) return {{}, unitWords(t)};
  static const QRegularExpression inBrackets(QStringLiteral("^(.*\\S)\\s*\\(([^()]+)\\)$"));
  if (const auto m = inBrackets.match(t); m.hasMatch() && looksLikeUnit(m.captured(2)))
    return {m.captured(1).trimmed(), unitWords(m.captured(2))};
  // The unit first in the brackets, words after it: "(mm, inside dia.)".
  static const QRegularExpression unitFirst(QStringLiteral("^(.*?)\\s*\\(([^(),]+),\\s*([^()]+)\\)$"));
  if (const auto m = unitFirst.match(t); m.hasMatch() && looksLikeUnit(m.captured(2)))
    return {QStringList{m.captured(1).trimmed(), QLatin1Char('(') + m.captured(3).trimmed() + QLatin1Char(')')}.join(QLatin1Char(' ')).trimmed(),
            unitWords(m.captured(2))};
  for (const QChar mark : {QLatin1Char(':'), QLatin1Char(',')}) {
    const qsizetype at = t.lastIndexOf(mark);
    if (at > 0 && looksLikeUnit(t.mid(at + 1))) return {t.left(at).trimmed(), unitWords(t.mid(at + 1))};
  }
  return {t, {}};
}

// A word said inside a text, whole: "in." is not said in "min.", nor "N" in
// "Nozzle".
// A word character as a regular expression's "\\w" takes it: a letter, a
// digit or "_". (Searched by hand: a screen reader's question asks it of
// every label of a panel, and a pattern made per call took most of the time.)
bool wordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

bool saysWord(const QString& text, const QString& word) {
  if (word.isEmpty()) return false;
  for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
    const qsizetype end = at + word.size();
    if ((at == 0 || !wordChar(text.at(at - 1))) && (end == text.size() || !wordChar(text.at(end)))) return true;
  }
  return false;
}

// What a person reads beside a value: the row's caption, the column's heading
// (under an upper heading where the headings stand in two rows) and the unit.
struct Beside {
  QString caption, upper, heading, unit;
};

// Small overlaps come from rounding twips to pixels.
constexpr int kSlack = 3;

bool overlapsAcross(const QRect& a, int left, int right) { return std::min(a.right(), right) - std::max(a.left(), left) > 0; }

// The labels side by side over a value's column, read as one heading: "σ" "Cp"
// reads "σCp" where they touch, "Start" "MPa" is a heading and its unit.
void readHeadingRow(const std::vector<const Around*>& row, const QRect& at, QString& heading, QString& unit) {
  std::vector<const Around*> parts = row;
  std::sort(parts.begin(), parts.end(), [](auto* x, auto* y) { return x->drawn.left() < y->drawn.left(); });
  const Around* before = nullptr;
  for (const Around* b : parts) {
    if (b->shows == Shows::Unit) {
      if (unit.isEmpty()) unit = unitWords(headingOver(*b, at, true));
      continue;
    }
    const WordsAndUnit said = splitUnit(headingOver(*b, at));
    if (unit.isEmpty()) unit = said.unit;
    if (said.words.isEmpty()) continue;
    // Labels that touch read as one word ("σ" "Cp": "σCp").
    if (before && b->label->x() > before->label->geometry().right() + 3) heading += QLatin1Char(' ');
    else if (before && !heading.isEmpty() && heading.back().isSpace()) heading.chop(1);
    heading += said.words;
    before = b;
  }
}

const QLabel* shownPrompt(const QLabel* value);
bool besideABox(const QLabel* l, const QRect& drawn);
QString unitOverColumn(const QWidget* box, bool ownFrame);

// The verdict cell a row gives its value, where it says the check fails: the
// first cell to the value's right that shows no number ("15573.9524" then
// "FAIL"; "Required" and "Actual" then their row's "FAIL"), past a unit. Empty where it
// passes, or where words, a unit or nothing stand there.
QString failingBeside(const QLabel* value) {
  const QRect at = value->geometry();
  const Around* next = nullptr;
  const std::vector<Around> around = labelsAround(value);
  for (const Around& a : around) {
    if (a.shows == Shows::Number || a.shows == Shows::Unit || a.shows == Shows::Nothing || !sameRow(a.drawn, at))
      continue;
    if (a.drawn.left() < at.right() - kSlack) continue;
    if (!next || a.drawn.left() < next->drawn.left()) next = &a;
  }
  return next && next->shows == Shows::Result ? failingVerdictWords(plainText(next->label)) : QString();
}

Beside readBeside(const QLabel* value) {
  const QRect at = value->geometry();
  const std::vector<Around> around = labelsAround(value);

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
  // (Pressure at g0 end)"); in a table the other values of the row, and the
  // cells the calculation writes beside them ("OK"), lie between.
  QStringList caption;
  int captionLeft = at.left();
  bool inTable = false;  // other values of the row stand beside it
  for (size_t i = 0; i < left.size(); ++i) {
    const Around* a = left[i];
    const bool unitOfValueBefore = a->shows == Shows::Unit && i + 1 < left.size() &&
                                   (valueLike(left[i + 1]->shows) || left[i + 1]->shows == Shows::Nothing);
    const bool words = a->shows == Shows::Words || (a->shows == Shows::Unit && !unitOfValueBefore);
    if (words) {
      caption.prepend(captionWords(a->label));
      captionLeft = std::min(captionLeft, a->drawn.left());
    } else if (!caption.isEmpty()) {
      break;
    } else if (valueLike(a->shows)) {
      inTable = true;
    }
  }

  // The unit: the first label to the right, where it shows a unit.
  QString unit;
  for (const Around* a : right) {
    if (a->shows == Shows::Nothing) continue;
    if (a->shows == Shows::Unit) unit = unitWords(plainText(a->label));
    if (valueLike(a->shows)) inTable = true;
    break;
  }
  // A unit over a column stands in a row of units; a unit beside another
  // value, or beside a field, is that value's or field's ("Wall thk. t" [12]
  // "mm." over "Insulation K" 1.6).
  const auto besideAValue = [&around](const Around* u) {
    return std::any_of(around.begin(), around.end(),
                       [u](const Around& v) { return valueLike(v.shows) && sameRow(v.drawn, u->drawn); }) ||
           besideABox(u->label, u->drawn);
  };
  const auto rowOf = [](const std::vector<const Around*>& among, const Around* a) {
    std::vector<const Around*> row;
    for (const Around* b : among)
      if (b->shows != Shows::Nothing && !valueLike(b->shows) && sameRow(b->drawn, a->drawn)) row.push_back(b);
    return row;
  };

  // The column: above, nearest first, past the other values of the column
  // and a row of units under the heading.
  QString heading, upper;
  std::vector<const Around*> above;
  for (const Around& a : around)
    if (a.drawn.bottom() <= at.top() + kSlack && a.drawn.top() < at.top() && overlapsAcross(a.drawn, at.left(), at.right()))
      above.push_back(&a);
  std::sort(above.begin(), above.end(), [](auto* a, auto* b) { return a->drawn.bottom() > b->drawn.bottom(); });
  for (const Around* a : above) {
    if (valueLike(a->shows) || a->shows == Shows::Nothing) continue;
    if (a->shows == Shows::Unit) {
      if (unit.isEmpty() && !besideAValue(a)) unit = unitWords(headingOver(*a, at, true));
      continue;
    }
    // A heading names a column only where the row holds other values; over a
    // lone value beside its prompt, the words above are another row's.
    if (!inTable && !caption.isEmpty()) break;
    // Words in a row of values are a cell of the table ("max 60" in the
    // Required column), not a heading.
    if (besideAValue(a)) continue;
    readHeadingRow(rowOf(above, a), at, heading, unit);
    // Headings in two rows: the upper one, just above and over the column,
    // says which of two alike columns it is ("ASME B31.3 App. D:" over "sifi").
    if (inTable) {
      const int gap = a->drawn.height() * 2;
      for (const Around* u : above) {
        if (u->drawn.bottom() > a->drawn.top() + kSlack || u->drawn.bottom() < a->drawn.top() - gap) continue;
        if (u->shows == Shows::Nothing || valueLike(u->shows) || besideAValue(u)) break;
        // A row the window ties as prompt and value ("Overstressed points:"
        // "highlighted.") is a line of its own, never a heading over a column.
        const std::vector<const Around*> uRow = rowOf(above, u);
        if (std::any_of(uRow.begin(), uRow.end(),
                        [](const Around* x) { return x->label->buddy() || shownPrompt(x->label); }))
          break;
        if (u->shows != Shows::Words) continue;
        QString ignoredUnit = unit;
        readHeadingRow(rowOf(above, u), at, upper, ignoredUnit);
        break;
      }
    }
    break;
  }

  // A unit in a heading over a block of rows, on the heading's own row
  // ("Approx. Clearance (mm.)" over "Nut to nut: 12.5"): the first row above
  // that holds no value, across the value and its caption (in a table, over
  // the value's own column).
  if (inTable) captionLeft = at.left();
  if (unit.isEmpty()) {
    std::vector<const Around*> rowsAbove;
    for (const Around& a : around)
      if (a.drawn.bottom() <= at.top() + kSlack && a.drawn.top() < at.top() &&
          overlapsAcross(a.drawn, captionLeft, at.right()))
        rowsAbove.push_back(&a);
    std::sort(rowsAbove.begin(), rowsAbove.end(), [](auto* a, auto* b) { return a->drawn.bottom() > b->drawn.bottom(); });
    for (const Around* a : rowsAbove) {
      std::vector<const Around*> row;
      for (const Around* b : rowsAbove)
        if (sameRow(b->drawn, a->drawn)) row.push_back(b);
      const bool holdsValues = std::any_of(row.begin(), row.end(), [](const Around* b) {
        return valueLike(b->shows) || b->shows == Shows::Nothing || (b->label->buddy() && b->shows == Shows::Words);
      });
      if (holdsValues) continue;
      // Words in a row with values elsewhere on it are a row of another
      // table ("Half Apex Angle (deg.)  max 60  17.615"): its units are its own.
      if (besideAValue(a)) break;
      for (const Around* b : row) {
        const QString u = b->shows == Shows::Unit ? unitWords(headingOver(*b, at, true))
                                                  : splitUnit(plainText(b->label)).unit;
        if (!u.isEmpty()) {
          unit = u;
          break;
        }
      }
      // The one unit of a heading row, standing beside the columns rather than
      // over this one ("Combined Stresses:  Actual  Allowed  psi", "Area: (in2)"
      // left of its block): the unit of every value under the heading.
      if (unit.isEmpty() && std::any_of(row.begin(), row.end(), [](const Around* b) { return b->shows == Shows::Words; })) {
        QStringList units;
        for (const Around& b : around) {
          if (!sameRow(b.drawn, a->drawn) || b.drawn.top() >= at.top() || b.drawn.right() < captionLeft ||
              b.drawn.left() > at.right() + 3 * at.width())
            continue;
          if (b.shows == Shows::Unit) {
            static const QRegularExpression part(QStringLiteral("\\S+(?: \\S+)*"));
            for (auto it = part.globalMatch(plainText(b.label)); it.hasNext();) units << unitWords(it.next().captured());
          } else if (b.shows == Shows::Words) {
            if (const QString u = splitUnit(plainText(b.label)).unit; !u.isEmpty()) units << u;
          }
        }
        if (units.size() == 1) unit = units.front();
      }
      break;
    }
  }
  // A unit in the title of the frame the value stands in: "(MPa)".
  for (const QWidget* p = value->parentWidget(); unit.isEmpty() && p && !p->isWindow(); p = p->parentWidget())
    if (auto* g = qobject_cast<const QGroupBox*>(p)) {
      static const QRegularExpression inBrackets(QStringLiteral("\\(([^()]+)\\)"));
      for (auto it = inBrackets.globalMatch(withoutMnemonic(g->title())); it.hasNext();)
        if (const QString u = it.next().captured(1); looksLikeUnit(u)) unit = unitWords(u);
      if (unit.isEmpty()) unit = splitUnit(withoutMnemonic(g->title())).unit;
    }

  // A value in a frame of one row of a grid, under the grid's row of units
  // outside the frame (the load table's "N" over its suction row).
  if (unit.isEmpty() && caption.isEmpty() && heading.isEmpty()) unit = unitOverColumn(value, false);

  return {caption.join(QLatin1Char(' ')).simplified(), upper.simplified(), heading.simplified(), unit.simplified()};
}

// A table drawn as one rich-text label (the bolt area data), read as it is
// laid out: its lines of words as they stand and each table row by row, each
// value after its column heading: "UNC Size 1/2, TPI 13, Root in2 0.126;
// Size 9/16, ...", where its plain text is one run of numbers. Empty for any
// other label.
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
  QStringList said;
  for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
      QStringList heads, rows;
      for (int c = 0; c < table->columns(); ++c) heads << cellText(table, 0, c);
      for (int r = 1; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c)
          if (const QString v = cellText(table, r, c); !v.isEmpty())
            cells << (heads.at(c).isEmpty() ? v : heads.at(c) + QLatin1Char(' ') + v);
        rows << cells.join(QStringLiteral(", "));
      }
      said << rows.join(QStringLiteral("; "));
    } else if (const QString line = it.currentBlock().text().simplified(); !line.isEmpty()) {
      said << line;
    }
  }
  return said.join(QLatin1Char(' '));
}

// The window's own words for a label: a name it set, else its description,
// unless that only repeats the prompt tiePrompt took it from.
QString windowWords(const QLabel* l) {
  if (const QString own = l->accessibleName().simplified(); !own.isEmpty()) return own;
  const QString d = l->accessibleDescription().simplified();
  if (d.isEmpty() || d == markOf(l, kTiedWords).toString().simplified()) return {};
  return d;
}

// The prompt showing beside a label that it is the buddy of.
const QLabel* shownPrompt(const QLabel* value) {
  QWidget* window = value->window();
  if (!window) return nullptr;
  if (HeardCache* c = cacheFor(value)) {
    if (!c->promptsKnown) {
      for (const QLabel* p : window->findChildren<QLabel*>())
        if (auto* b = qobject_cast<const QLabel*>(p->buddy()); b && p->isVisibleTo(window) && !c->prompts.contains(b))
          c->prompts.insert(b, p);
      c->promptsKnown = true;
    }
    return c->prompts.value(value);
  }
  for (const QLabel* p : window->findChildren<QLabel*>())
    if (p->buddy() == value && p->isVisibleTo(window)) return p;
  return nullptr;
}

QString captionOnly(QString t) {
  t = t.simplified();
  // A caption's closing "=" or ":" is not heard; a comparison ending it
  // ("F1 = ... <=" before its limit) is, whole.
  static const QRegularExpression comparison(QStringLiteral("[<>!]=$"));
  while (!t.isEmpty() && (t.endsWith(QLatin1Char('=')) || t.endsWith(QLatin1Char(':'))) && !comparison.match(t).hasMatch())
    t = t.chopped(1).trimmed();
  return t;
}

// The unit the label named by setUnitShownBy shows now ("in.", "mm", a
// rate's "mm. per 100m.": the window names it a unit, whatever its length;
// a heading's unit where it says what the column is: "Dens. (kg/m3)").
QString unitShownBy(const QWidget* value) {
  const QString name = markOf(value, kUnitLabel).toString();
  const QWidget* parent = value->parentWidget();
  if (name.isEmpty() || !parent) return {};
  const QLabel* u = parent->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
  if (!u || showsNumber(plainText(u))) return {};
  const QString headingUnit = splitUnit(plainText(u)).unit;
  return headingUnit.isEmpty() ? unitWords(plainText(u)) : headingUnit;
}

// A label a declaration names, showing, with the heading it takes of those
// it draws apart (-1: its whole text); or a frame, by its title (a table's
// caption: "External Pressure + external loads, Local Stresses (MPa):").
struct DeclaredLabel {
  const QLabel* label = nullptr;
  const QGroupBox* frame = nullptr;
  int part = -1;
};

DeclaredLabel declaredLabel(const QWidget* value, const QString& ref) {
  if (ref.isEmpty()) return {};
  const QString name = ref.section(QLatin1Char('#'), 0, 0);
  const QWidget* p = value->parentWidget();
  const QLabel* l = p ? p->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly) : nullptr;
  if (!l && value->window()) l = value->window()->findChild<QLabel*>(name);
  const QGroupBox* g = nullptr;
  for (const QWidget* f = p; !l && !g && f && !f->isWindow(); f = f->parentWidget())
    if (f->objectName() == name) g = qobject_cast<const QGroupBox*>(f);
  Q_ASSERT_X(l || g, "kit::Heard", qPrintable(QStringLiteral("%1 names no label \"%2\"").arg(value->objectName(), name)));
  if (g) return {nullptr, g->isVisibleTo(value->window()) ? g : nullptr};
  if (!l || !l->isVisibleTo(value->window())) return {};
  return {l, nullptr, ref.contains(QLatin1Char('#')) ? ref.section(QLatin1Char('#'), 1).toInt() : -1};
}

// Its words as they show, or the one heading it takes.
QString declaredText(const DeclaredLabel& d) {
  if (d.frame) return withoutMnemonic(d.frame->title()).simplified();
  if (!d.label) return {};
  if (d.part < 0) return plainText(d.label);
  static const QRegularExpression apart(QStringLiteral("\\s{2,}"));
  const QStringList parts = d.label->text().trimmed().split(apart, Qt::SkipEmptyParts);
  return d.part < parts.size() ? parts.at(d.part).simplified() : QString();
}

// The unit a note's last words name: "*** Units are psi x 10^6", "Dimns.
// in."; and a note that says what its values are in ("Dimensions in
// inches", "Dimensions in mm."), the unit as a value is said with it ("in.",
// "mm": the note's full stop ends its sentence, not the unit).
QString unitEndingNote(const QString& t) {
  static const QRegularExpression saysIn(QStringLiteral("\\sin\\s+([A-Za-z]+)\\.?$"));
  if (const auto m = saysIn.match(t); m.hasMatch()) {
    static const QHash<QString, QString> spelt = {
        {QStringLiteral("inches"), QStringLiteral("in.")},      {QStringLiteral("inch"), QStringLiteral("in.")},
        {QStringLiteral("millimetres"), QStringLiteral("mm")},  {QStringLiteral("millimeters"), QStringLiteral("mm")},
        {QStringLiteral("feet"), QStringLiteral("ft")},         {QStringLiteral("metres"), QStringLiteral("m")},
        {QStringLiteral("meters"), QStringLiteral("m")}};
    const QString word = m.captured(1);
    if (const auto it = spelt.constFind(word.toLower()); it != spelt.cend()) return *it;
    if (looksLikeUnit(word)) return unitWords(word);
  }
  const QStringList words = t.split(QLatin1Char(' '));
  for (qsizetype i = 1; i < words.size(); ++i)
    if (const QString tail = words.mid(i).join(QLatin1Char(' ')); looksLikeUnit(tail)) return unitWords(tail);
  return {};
}

// The unit a label the window names as a unit shows: all of it ("MPa",
// "(in)"), the unit ending a caption ("Meridional Stress sigma sm (psi)"),
// the unit ending the words in brackets ending it ("(Dimns. in.)"), else
// those words ("Allowable Load (English Units)"), or the unit a note names
// (unitEndingNote).
QString unitInWords(const QString& text) {
  const QString t = text.simplified();
  if (t.isEmpty() || showsNumber(t)) return {};
  if (looksLikeUnit(t)) return unitWords(t);
  if (const QString u = splitUnit(t).unit; !u.isEmpty()) return u;
  static const QRegularExpression bracketed(QStringLiteral("\\(([^()]+)\\)\\s*[:=]?$"));
  if (const auto m = bracketed.match(t); m.hasMatch()) {
    const QString inside = m.captured(1).simplified();
    const QString u = unitEndingNote(inside);
    return u.isEmpty() ? inside : u;
  }
  return unitEndingNote(t);
}

// The words of a caption a declaration names, without the unit ending it
// ("Meridional Stress sigma sm (psi)"), a bracket set apart by a space: a
// subscript's stays ("t(min)"), and so do words in brackets that are no
// unit ("Wgt / unit length (ref.)").
QString declaredWords(const QString& text) {
  const QString t = captionOnly(text);
  // A caption closed by "=" or ":" names what follows it, whatever its
  // letters spell: "hR = " is the edge reaction's arm, no hour.
  if (t == text.simplified() && looksLikeUnit(t)) return {};
  static const QRegularExpression unitEnd(QStringLiteral("^(.*\\S)\\s+\\(([^()]+)\\)$"));
  if (const auto m = unitEnd.match(t); m.hasMatch() && looksLikeUnit(m.captured(2).simplified()))
    return captionOnly(m.captured(1));
  return t;
}

// What a value or field is declared to be heard as.
struct Declared {
  bool words = false, unit = false;  // declared at all
  WordsAndUnit said;
};

Declared declaredMeaning(const QWidget* value) {
  Declared d;
  QStringList words;
  // A row named by a cell showing what the value shows (a table's unused
  // row of noughts) says nothing: the value is heard once.
  const auto* l = qobject_cast<const QLabel*>(value);
  const QString shown = l ? plainText(l).simplified() : QString();
  for (const QString& ref : markOf(value, kHeardAs).toStringList()) {
    if (ref.isEmpty()) continue;
    d.words = true;
    const QString w = declaredWords(declaredText(declaredLabel(value, ref)));
    if (!w.isEmpty() && w != shown && (words.isEmpty() || words.back() != w)) words << w;
  }
  d.said.words = words.join(QLatin1Char(' '));
  const QVariant unit = markOf(value, kHeardUnit);
  d.unit = unit.isValid();
  if (d.unit) d.said.unit = unitInWords(declaredText(declaredLabel(value, unit.toString())));
  return d;
}

// What a value is and its unit, as its name says them before and after it.
WordsAndUnit valueMeaning(const QLabel* value) {
  // As the window declares it; else as its labels stand around it.
  const Declared d = declaredMeaning(value);
  std::optional<Beside> around;
  const auto b = [&around, value]() -> const Beside& {
    if (!around) around = readBeside(value);
    return *around;
  };
  // Its prompt as it reads now; else the window's own words for it; else
  // what stands around it, the row's caption and the column's heading
  // ("Hub Stress Bolt-up").
  QString what = d.said.words;
  if (what.isEmpty())
    if (const QLabel* p = shownPrompt(value)) what = captionWords(p);
  if (what.isEmpty()) what = captionOnly(windowWords(value));
  if (what.isEmpty() && !d.words) what = QStringList{b().caption, b().upper, b().heading}.join(QLatin1Char(' ')).simplified();
  // The unit the window gives the value (its axis's, a group's) before any a
  // label near it shows: a plot's first tick stands under the other axis's unit.
  QString unit = d.said.unit;
  if (!d.unit) {
    unit = unitShownBy(value);
    if (unit.isEmpty()) unit = markOf(value, kShownUnit).toString();
    if (unit.isEmpty()) unit = b().unit;
  }
  // A percentage shows its own unit; a unit said already is not said twice;
  // a number without a unit borrows none from the columns beside it.
  if (plainText(value).endsWith(QLatin1Char('%')) || saysWord(what, unit) || markOf(value, kNoUnit).toBool())
    unit.clear();
  return {what, unit};
}

QString joined(std::initializer_list<QString> parts) {
  QStringList said;
  for (const QString& p : parts)
    if (!p.trimmed().isEmpty()) said << p.trimmed();
  return said.join(QLatin1Char(' '));
}

// The label just right of a field, on its row, where it shows a unit
// ("Internal Pressure P:" [300] "psi").
QLabel* unitLabelBesideField(const QWidget* field, const QLabel* prompt = nullptr) {
  if (!field || qobject_cast<const QLabel*>(field) || qobject_cast<const QAbstractButton*>(field) ||
      !field->parentWidget())
    return nullptr;
  const QRect at = field->geometry();
  const QLabel* nearest = nullptr;
  for (const QLabel* u : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (u == prompt || !u->isVisibleTo(field->parentWidget()) || !sameRow(u->geometry(), at)) continue;
    const int gap = u->x() - at.right();
    if (gap < -kSlack || gap > at.height() * 2) continue;
    if (!nearest || u->x() < nearest->x()) nearest = u;
  }
  return nearest && looksLikeUnit(plainText(nearest)) ? const_cast<QLabel*>(nearest) : nullptr;
}

// The unit shown just right of a field, as said.
QString unitBesideField(const QWidget* field, const QLabel* prompt = nullptr) {
  const QLabel* u = unitLabelBesideField(field, prompt);
  return u ? unitWords(plainText(u)) : QString();
}

// ---- Boxes in a grid: their unit from their row or their column ----

// A box a person reads as a value: a field, or a label showing a value.
bool boxLike(const QWidget* w) {
  if (qobject_cast<const QLineEdit*>(w)) return true;
  auto* l = qobject_cast<const QLabel*>(w);
  return l && valueLike(whatItShows(l));
}

// Whether a field or a value stands on a label's row beside it: the label is
// then a line of its own table (a unit beside its field), no heading.
bool besideABox(const QLabel* l, const QRect& drawn) {
  for (const QWidget* w : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w != l && w->isVisibleTo(l->parentWidget()) && boxLike(w) && sameRow(w->geometry(), drawn)) return true;
  return false;
}

// The unit a heading label over a box's column says: a unit ("N", "(mm)"),
// or words ending in one ("N.B. (in.)"); none for other words.
QString unitOfHeading(const QLabel* l, const QRect& drawn, const QRect& box) {
  const Shows s = whatItShows(l);
  const Around h{l, s, drawn};
  if (s == Shows::Unit) return unitWords(headingOver(h, box, true));
  if (s == Shows::Words) return splitUnit(headingOver(h, box)).unit;
  return {};
}

// The unit shown for a box on its own row, to its left, past the other
// boxes of the row: a grid row's unit cell between its caption and its first
// box ("Outside Diameter" "mm" [ ] [ ]).
QString unitLeftOfRow(const QWidget* box) {
  const QWidget* parent = box->parentWidget();
  const QRect at = box->geometry();
  const QLabel* nearest = nullptr;
  for (const QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (l == box || !l->isVisibleTo(parent) || whatItShows(l) == Shows::Nothing) continue;
    const QRect d = drawnRect(l);
    if (!sameRow(d, at) || d.right() > at.left() + kSlack) continue;
    if (!nearest || d.right() > drawnRect(nearest).right()) nearest = l;
  }
  return nearest && whatItShows(nearest) == Shows::Unit ? unitWords(plainText(nearest)) : QString();
}

// The unit over a box's column: the nearest label above the column, past
// the boxes of the rows above, in the box's own frame or, where that frame
// shows nothing over it (a frame holding one row of a table), in the window
// (a row of units under the headings, over the frames of the rows). A unit
// or a heading ending in one gives it; other words, or a label standing
// beside a box (another table's line), give none.
// Whether a label over a column reads before the nearest found so far: the
// lowest, and on one row a unit before a caption ("Q1" "N." over one column
// of loads, each caption with its unit beside it).
bool nearerHeading(const QLabel* l, const QRect& d, const QLabel* nearest, const QRect& nearestAt) {
  if (!nearest) return true;
  if (sameRow(d, nearestAt) && whatItShows(l) != whatItShows(nearest))
    return whatItShows(l) == Shows::Unit;
  return d.bottom() > nearestAt.bottom();
}

QString unitOverColumn(const QWidget* box, bool ownFrame) {
  const QWidget* parent = box->parentWidget();
  const QWidget* window = box->window();
  if (ownFrame) {
    const QRect at = box->geometry();
    const QLabel* nearest = nullptr;
    QRect nearestAt;
    for (const QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (l == box || !l->isVisibleTo(parent) || whatItShows(l) == Shows::Nothing || valueLike(whatItShows(l))) continue;
      const QRect d = drawnRect(l);
      if (d.bottom() > at.top() + kSlack || d.top() >= at.top() || !overlapsAcross(d, at.left(), at.right())) continue;
      if (nearerHeading(l, d, nearest, nearestAt)) nearest = l, nearestAt = d;
    }
    if (nearest) return besideABox(nearest, nearestAt) ? QString() : unitOfHeading(nearest, nearestAt, at);
  }
  if (parent == window) return {};
  const QRect at(box->mapTo(window, QPoint(0, 0)), box->size());
  const QLabel* nearest = nullptr;
  QRect nearestAt;
  for (const QLabel* l : window->findChildren<QLabel*>()) {
    if (l->parentWidget() == parent || !l->isVisibleTo(window) || whatItShows(l) == Shows::Nothing ||
        valueLike(whatItShows(l)))
      continue;
    const QRect d = drawnRect(l).translated(l->parentWidget()->mapTo(window, QPoint(0, 0)));
    if (d.bottom() > at.top() + kSlack || d.top() >= at.top() || !overlapsAcross(d, at.left(), at.right())) continue;
    if (nearerHeading(l, d, nearest, nearestAt)) nearest = l, nearestAt = d;
  }
  if (!nearest) return {};
  const QRect inParent = drawnRect(nearest);
  if (besideABox(nearest, inParent)) return {};
  return unitOfHeading(nearest, inParent, at.translated(-nearest->parentWidget()->mapTo(window, QPoint(0, 0))));
}

// The unit beside the field a prompt names, where the prompt does not say it.
QString fieldUnit(const QLabel* prompt) {
  if (prompt->buddy() && markOf(prompt->buddy(), kHeardUnit).isValid()) {
    const QString unit = declaredMeaning(prompt->buddy()).said.unit;
    return saysWord(promptText(prompt), unit) ? QString() : unit;
  }
  QString unit = unitBesideField(prompt->buddy(), prompt);
  // A field of a group whose unit shows once, beside its first field.
  if (unit.isEmpty() && prompt->buddy()) unit = unitShownBy(prompt->buddy());
  return saysWord(promptText(prompt), unit) ? QString() : unit;
}

// The values and verdicts beside a caption whose names say its words
// ("Hub Stress" in "Hub Stress Bolt-up 14365.51 psi", "Hub Stress OK").
QList<QLabel*> valuesSaying(const QLabel* caption) {
  QWidget* parent = caption->parentWidget();
  // A value, or a label showing no words, is said in no other name: known
  // without reading the window.
  if (!parent || showsValue(caption)) return {};
  const QString words = captionOnly(shownText(caption)).toLower();
  if (words.isEmpty()) return {};
  const Answering asked(caption);
  if (const auto it = asked.cache->saying.constFind(caption); it != asked.cache->saying.cend()) return *it;
  QList<QLabel*> out;
  for (QLabel* v : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (v == caption || !v->isVisibleTo(parent)) continue;
    const QString name = heardName(v).toLower();
    if (name.size() > words.size() && saysWord(name, words)) out << v;
  }
  asked.cache->saying.insert(caption, out);
  return out;
}

// A label as the screen reader asks for it, worked out when asked, so it
// follows every new caption and unit of the window. A screen reader reads a
// label two ways. Pointing at it (or asking where am I), it speaks the
// labels it is labelled by and then its name; the name says it all, so it
// is labelled by none: a value as "Hub Stress Bolt-up 14365.51 psi", any
// other label as it shows with the window's words for it. Reviewing the
// window line by line, it speaks each object's text where it has one, else
// its name; the text is what the label shows, so a line is heard once, as
// the screen shows it: "Hub Stress 14365.51 30000. 47.9".
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit LabelAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
  QLabel* label() const { return static_cast<QLabel*>(widget()); }

  QAccessible::Role role() const override {
    return showsPicture(label()) ? QAccessible::Graphic : QAccessible::StaticText;
  }
  // A blank label, saying nothing, is not under the pointer either: one
  // drawn as a box round other labels ("Shape5") made before them would
  // stand in front of them all. One that holds controls stays, for them.
  QRect rect() const override {
    const QLabel* l = label();
    const bool blank = !showsPicture(l) && shownText(l).isEmpty();
    if (blank && l->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) return {};
    return QAccessibleWidget::rect();
  }
  // Under a panel shown over it, neither read nor under the pointer.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (coveredWhole(label())) s.invisible = true;
    return s;
  }
  QAccessibleInterface* childAt(int x, int y) const override { return childOnTop(this, x, y); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      // Kept, so that a change of it is told to the reader who holds it.
      const QString name = heardName(label());
      label()->setProperty(kNameGiven, name);
      label()->setProperty(kNamedText, label()->text());
      return name;
    }
    // Said in the name already (a path's tip is the path the name says).
    if (t == QAccessible::Description && (!label()->accessibleDescription().isEmpty() || showsValue(label()) ||
                                          showsFilePath(label())))
      return {};
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    // Labelled by nothing but the frame it stands in: its prompt would be
    // said again before a name that says what it is already.
    auto rels = QAccessibleWidget::relations(match & ~QAccessible::Relation(QAccessible::Label));
    if ((match & QAccessible::Labelled) && label()->buddy())
      rels.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
    // A caption said in the names of the values beside it labels them: a
    // screen reader summing up a frame reads only labels that label nothing,
    // and would say the caption again before the values that say it.
    else if (match & QAccessible::Labelled)
      for (QLabel* v : valuesSaying(label()))
        rels.append({QAccessible::queryAccessibleInterface(v), QAccessible::Labelled});
    // A label standing on its own in a message opened by a click labels the
    // message while it shows: its words are said once the message holds the
    // focus, and a reader reading its opening leaves them out.
    if ((match & QAccessible::Labelled) && rels.isEmpty() && wordsToldOnceFocused(label()->window()))
      rels.append({QAccessible::queryAccessibleInterface(label()->window()), QAccessible::Labelled});
    // A value is labelled by the frame it stands in, which a reader never
    // says before it (the frame is said as it is entered): a reader entering
    // a frame sums it up by the labels in it related to nothing, and would
    // say every value of the frame, each with its prompt and unit, before
    // the box a Tab brings the focus to. A message is read whole as it
    // opens, values and all (the sizes it asks about): not there.
    if ((match & QAccessible::Label) && !isMessageWindow(label()->window()))
      if (QWidget* frame = label()->parentWidget(); frame && !frame->isWindow() && showsValue(label()))
        rels.append({QAccessible::queryAccessibleInterface(frame), QAccessible::Label});
    return rels;
  }

  // The text as the label shows it, for review line by line. A screen
  // reader asks a label offset after offset: a rich text is made plain once
  // for each text the label shows.
  QString shown() const {
    const QLabel* l = label();
    const QString raw = l->text();
    const bool picture = showsPicture(l);
    if (!shownKnown_ || raw != shownFrom_ || picture != shownPicture_ || l->textFormat() != shownFormat_) {
      shown_ = shownText(l);
      shownFrom_ = raw;
      shownPicture_ = picture;
      shownFormat_ = l->textFormat();
      shownKnown_ = true;
    }
    return shown_;
  }
  // A range outside the text, or ending before it starts, has no text.
  QString text(int start, int end) const override {
    const QString t = shown();
    if (start < 0 || start > end || end > t.size()) return {};
    return t.mid(start, end - start);
  }
  int characterCount() const override { return int(shown().size()); }
  QRect characterRect(int offset) const override {
    const QString t = shown();
    if (offset < 0 || offset >= t.size()) return {};
    const QLabel* l = label();
    const QFontMetrics fm = l->fontMetrics();
    const QRect words = drawnRect(l);
    const int left = words.left() + fm.horizontalAdvance(t.left(offset));
    const QRect inParent(left, words.top() + (words.height() - fm.height()) / 2,
                         std::max(1, fm.horizontalAdvance(t.at(offset))), fm.height());
    const QWidget* parent = l->parentWidget();
    return QRect(parent ? parent->mapToGlobal(inParent.topLeft()) : inParent.topLeft(), inParent.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    for (int i = 0; i < characterCount(); ++i)
      if (characterRect(i).contains(point)) return i;
    return -1;
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return textAround(shown(), offset, type, TextSide::Before, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return textAround(shown(), offset, type, TextSide::At, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return textAround(shown(), offset, type, TextSide::After, start, end);
  }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    const int n = characterCount();
    const bool inside = offset >= 0 && offset <= n;
    *start = inside ? 0 : -1;
    *end = inside ? n : -1;
    return {};
  }

 private:
  mutable QString shown_, shownFrom_;
  mutable bool shownKnown_ = false, shownPicture_ = false;
  mutable Qt::TextFormat shownFormat_ = Qt::AutoText;
};

// A plain frame (a divider line, a drawn box, a container without a
// caption) says nothing of its own: Qt would name it after the frame it
// stands in, so a line in "Stress Results" would be heard as "Stress
// Results" once more. A line is a separator; a name the window gave a box
// stays. A line or a box drawn round other controls, holding none, is a
// drawing: never under the pointer, which takes the first control made
// where it points, so a box made before the messages it frames would stand
// in front of every one of them.
class PlainFrameAccessible : public KeptChildren<QAccessibleWidget> {
 public:
  explicit PlainFrameAccessible(QWidget* w) : KeptChildren(w, roleOf(w)) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->accessibleName();
    return QAccessibleWidget::text(t);
  }
  QRect rect() const override {
    const bool holdsControls = !widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    return holdsControls ? QAccessibleWidget::rect() : QRect();
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (coveredWhole(widget())) s.invisible = true;
    return s;
  }
  QAccessibleInterface* childAt(int x, int y) const override { return childOnTop(this, x, y); }

 private:
  static QAccessible::Role roleOf(QWidget* w) {
    const QFrame::Shape shape = static_cast<QFrame*>(w)->frameShape();
    return shape == QFrame::HLine || shape == QFrame::VLine ? QAccessible::Separator : QAccessible::Border;
  }
};

QAccessibleInterface* plainFrameAccessible(const QString& cls, QObject* o) {
  if (cls == QLatin1String("QFrame") && o && o->metaObject() == &QFrame::staticMetaObject)
    return new PlainFrameAccessible(static_cast<QWidget*>(o));
  return nullptr;
}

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

// The name of a label by the rule of accessible.h, as it reads now.
QString workedOutName(const QLabel* l) {
  const QString shown = shownText(l);
  // A blank label, or one still showing its control name, says nothing: a
  // screen reader speaks the name of a label with no text, so any words
  // waiting in it for a text to come ("Fatal error") would be heard as a
  // verdict the screen does not show.
  if (!showsPicture(l) && shown.isEmpty()) return {};
  // A file's path shortened to fit its label is heard whole.
  if (showsFilePath(l)) return filePathShown(l);
  if (showsValue(l)) {
    const WordsAndUnit m = valueMeaning(l);
    // A value that fails is heard so: by the window's words for its check
    // ("over allowable"), else by the verdict its row shows beside it
    // ("FAIL"), which a reader pointing at the value would not hear.
    QString failing = failingWords(l);
    if (failing.isEmpty()) failing = failingBeside(l);
    return joined({m.words, shown, m.unit, failing});
  }
  if (const QString own = l->accessibleName(); !own.isEmpty()) return own;
  // The unit beside a field the window names without a prompt labels the
  // field, so the field is heard by the window's words and the unit shown:
  // "Bolt allowable stress, ambient psi".
  if (QWidget* field = l->buddy(); field && markOf(l, kUnitOfField).toBool()) {
    const QString words = field->accessibleName().simplified();
    return saysWord(words, unitWords(shown)) ? words : joined({words, shown});
  }
  // A prompt is heard as it reads; a field's, with the unit shown beside the
  // field, as a screen reader says the prompt when the field takes the focus.
  if (l->buddy()) return joined({promptText(l), fieldUnit(l)});
  if (const QString rows = tableReading(l); !rows.isEmpty()) return rows;
  // A mark ("%", "=", "."), having no word to be read line by line, is read
  // so by its name: heard as it shows.
  if (!shown.isEmpty() && std::none_of(shown.begin(), shown.end(), wordChar)) return shown;
  // A caption in words is heard as it shows, so its line is heard as shown;
  // so is a unit: it is part of the value beside it, whose name says it, and
  // the window's words for the label ("Thermal unit") are no words a person
  // sees.
  // A value shown with its unit in the one label ("0.344 in."), beside its
  // prompt: heard with the prompt, as a value is.
  if (!shown.isEmpty() && (shown.front().isDigit() || shown.front() == QLatin1Char('.')))
    if (const QLabel* p = shownPrompt(l)) return joined({captionWords(p), shown});
  if (whatItShows(l) == Shows::Words || whatItShows(l) == Shows::Unit) return shown;
  // The window's words, where it gave any, after a verdict the label shows.
  QString words = l->accessibleDescription().simplified();
  if (const QLabel* p = shownPrompt(l)) words = captionWords(p);
  // A verdict the calculation writes in a table ("OK" under "Status") is
  // heard by its row and column, as a value is.
  if (words.isEmpty() && whatItShows(l) == Shows::Result) {
    const Beside b = readBeside(l);
    return joined({b.caption, b.upper, b.heading, shown});
  }
  if (words.isEmpty() || shown.contains(words, Qt::CaseInsensitive)) return shown;
  return joined({shown, words});
}

}  // namespace

bool showsValue(const QLabel* l) { return l && !showsPicture(l) && showsNumber(plainText(l)); }

QString shownWords(const QLabel* l) { return shownText(l); }

QString captionAsRead(const QString& caption) { return withoutMnemonic(caption); }

QString heardName(const QLabel* l) {
  // A blank label says nothing (workedOutName): known without reading the window.
  if (!showsPicture(l) && shownText(l).isEmpty()) return {};
  const Answering asked(l);
  // A label whose buddy stands in another window reads that window too,
  // whose changes this one's stamp does not see: worked out at each question.
  if (l->buddy() && l->buddy()->window() != asked.window) return workedOutName(l);
  HeardCache* c = asked.cache;
  auto it = c->heard.constFind(l);
  if (it == c->heard.cend()) it = c->heard.insert(l, workedOutName(l));
  return *it;
}

QString valueWords(const QLabel* value) {
  if (!showsValue(value)) return {};
  const Answering asked(value);
  const WordsAndUnit m = valueMeaning(value);
  return joined({m.words, m.unit});
}


void noteCaption(QLabel* l) {
  if (showsValue(l)) resultCells().mark(l);
}

void announceNames(QWidget* window) {
  if (!window || !screenReaderListens()) return;
  // Only a name a reader holds may be told, once the run has written all
  // that changes it (tellNameIfChanged).
  for (QLabel* l : window->findChildren<QLabel*>())
    if (markOf(l, kNameGiven).isValid()) tellNameIfChanged(l);
}

void forgetGivenName(QLabel* l) { l->setProperty(kNameGiven, QVariant()); }

void forgetWhatItShowed(QLabel* l) {
  resultCells().forget(l);
  forgetGivenName(l);
}

bool rewrittenSinceNamed(const QLabel* l) {
  return markOf(l, kNameGiven).isValid() && markOf(l, kNamedText).toString() != l->text();
}

bool holdsAnOldName(const QLabel* l) {
  const QVariant given = markOf(l, kNameGiven);
  return given.isValid() && given.toString() != heardName(l);
}

bool takeChangedName(QLabel* l) {
  if (!holdsAnOldName(l)) return false;
  l->setProperty(kNameGiven, QVariant());
  return true;
}

void setAccessibleWords(QWidget* w, const QString& words) {
  // A button whose words say its caption ("Print" "Print a hard copy",
  // "Std. Pipe" "Outlet Std. Pipe") is named by them: its caption and then a description saying it again
  // would be heard twice over.
  auto* b = qobject_cast<QAbstractButton*>(w);
  const QString caption = b ? withoutMnemonic(b->text()).simplified() : QString();
  // A caption that is a mark ("?", not a unit's "%") says nothing: the
  // words name the button.
  const bool mark = b && std::none_of(caption.begin(), caption.end(), wordChar) && !looksLikeUnit(caption);
  if (mark || (!caption.isEmpty() && saysWord(words.toLower(), caption.toLower()))) w->setAccessibleName(words);
  else if (showsItsCaption(w)) w->setAccessibleDescription(words);
  else w->setAccessibleName(words);
}

void tiePrompt(QLabel* prompt, QWidget* target) {
  prompt->setBuddy(target);
  const QString said = promptText(prompt);
  if (said.isEmpty()) return;
  if (qobject_cast<QLabel*>(target)) {
    // A value label: heard with its prompt as the prompt reads when asked.
    if (target->accessibleDescription().isEmpty()) {
      target->setAccessibleDescription(said);
      target->setProperty(kTiedWords, said);
    }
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
    const QString given = markOf(g, kPromptName).toString();
    if (!g->accessibleName().isEmpty() && g->accessibleName() != given) continue;
    const QString title = withoutMnemonic(g->title()).simplified();
    // Named again only where it changes: each naming tells a listening
    // screen reader, and a flood of them makes Orca drop what it is told.
    if (g->accessibleName() != title) g->setAccessibleName(title);
    g->setProperty(kPromptName, title);
  }
  // Fields named by a prompt, in the window's order, with the prompt naming each.
  QHash<QWidget*, QLabel*> promptOf;
  for (QLabel* l : window->findChildren<QLabel*>())
    if (QWidget* b = l->buddy();
        b && !qobject_cast<QLabel*>(b) && !qobject_cast<QAbstractButton*>(b) && !markOf(l, kUnitOfField).toBool())
      promptOf.insert(b, l);
  // A field named by the window's words, with no prompt, is labelled by the
  // unit shown beside it, so it is heard with that unit; its name stays the
  // window's words, which refusals and reports say.
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
    if (promptOf.contains(e) || e->accessibleName().isEmpty()) continue;
    QLabel* u = unitLabelBesideField(e);
    if (!u || (u->buddy() && u->buddy() != e)) continue;
    // Words that say the unit already need no label.
    if (saysWord(e->accessibleName(), unitWords(plainText(u)))) {
      if (markOf(u, kUnitOfField).toBool()) {
        u->setBuddy(nullptr);
        u->setProperty(kUnitOfField, false);
      }
      continue;
    }
    u->setBuddy(e);
    u->setProperty(kUnitOfField, true);
  }
  QHash<QString, int> seen;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const QString given = markOf(w, kPromptName).toString();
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
    if (w->accessibleName() != said) w->setAccessibleName(said);
    w->setProperty(kPromptName, said);
  }
}

bool showsNumber(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral("^[-+]?\\s*(\\d[\\d,]*(\\.\\d*)?|\\.\\d+)(\\s*[eE]\\s*[-+]?\\d+)?\\s*%?$"));
  static Memo<QString, bool> memo;
  return memo(text, [&] { return number.match(text.simplified()).hasMatch(); });
}

namespace {
bool workedOutUnit(const QString& text);
}  // namespace

bool looksLikeUnit(const QString& text) {
  static Memo<QString, bool> memo;
  return memo(text, [&] { return workedOutUnit(text); });
}

namespace {
bool workedOutUnit(const QString& text) {
  // Lower-case atoms of the units the windows show; a bare letter counts
  // only as "m", "N", "%" or "°" (a lone "A" or "C" is a dimension's name).
  static const QSet<QString> atoms = {
      QStringLiteral("mm"),   QStringLiteral("cm"),   QStringLiteral("m"),    QStringLiteral("km"),
      QStringLiteral("in"),   QStringLiteral("ins"),  QStringLiteral("inch"), QStringLiteral("ft"),
      QStringLiteral("n"),    QStringLiteral("kn"),   QStringLiteral("lb"),
      QStringLiteral("lbs"),  QStringLiteral("lbf"),  QStringLiteral("kip"),  QStringLiteral("kips"),
      QStringLiteral("kg"),   QStringLiteral("kgf"),  QStringLiteral("tonne"), QStringLiteral("pa"),
      QStringLiteral("kpa"),  QStringLiteral("mpa"),  QStringLiteral("gpa"),  QStringLiteral("bar"),
      QStringLiteral("barg"), QStringLiteral("bara"), QStringLiteral("psi"),
      QStringLiteral("psig"), QStringLiteral("psia"), QStringLiteral("ksi"),  QStringLiteral("deg"),
      QStringLiteral("degc"), QStringLiteral("degf"), QStringLiteral("c"),    QStringLiteral("f"),
      QStringLiteral("k"),    QStringLiteral("°c"),   QStringLiteral("°f"),   QStringLiteral("°"),
      QStringLiteral("rad"),  QStringLiteral("nm"),   QStringLiteral("nmm"),  QStringLiteral("knm"),
      QStringLiteral("s"),    QStringLiteral("sec"),  QStringLiteral("hr"),   QStringLiteral("h"),
      QStringLiteral("min"),  QStringLiteral("hz"),   QStringLiteral("w"),    QStringLiteral("kw"),
      QStringLiteral("j"),    QStringLiteral("kj"),   QStringLiteral("btu"),  QStringLiteral("%"),
      QStringLiteral("per"),  QStringLiteral("mm²"),  QStringLiteral("m²"),
      QStringLiteral("m³"),   QStringLiteral("kg/m"), QStringLiteral("db"),   QStringLiteral("dba"),
      QStringLiteral("rpm"),  QStringLiteral("l"),    QStringLiteral("gal"),  QStringLiteral("t"),
  };
  // Only a length is raised to a power: "mm2", "in.4", "ft3/sec", "W/m2.K"
  // (a "g0" or "M10" is a dimension's or a bolt's name).
  static const QSet<QString> lengths = {QStringLiteral("mm"), QStringLiteral("cm"),  QStringLiteral("m"),
                                        QStringLiteral("km"), QStringLiteral("in"),  QStringLiteral("ins"),
                                        QStringLiteral("inch"), QStringLiteral("ft")};
  // A pressure is said absolute or gauge after it: "bar A", "psi A", "bar G".
  static const QSet<QString> pressures = {QStringLiteral("bar"), QStringLiteral("psi"), QStringLiteral("pa"),
                                          QStringLiteral("kpa"), QStringLiteral("mpa")};
  // A degree's scale after it: "deg C", "deg. F", "deg R".
  static const QSet<QString> scales = {QStringLiteral("c"), QStringLiteral("f"), QStringLiteral("k"), QStringLiteral("r")};
  static const QSet<QString> bareLetters = {QStringLiteral("m"), QStringLiteral("N"), QStringLiteral("%"),
                                            QString(QChar(0xB0))};
  QString t = text.simplified();
  if (showsNumber(t)) return false;
  if (t.size() > 2 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) t = t.mid(1, t.size() - 2);
  while (t.endsWith(QLatin1Char('.'))) t.chop(1);
  t = t.trimmed();
  // A multiplier the values are given in: "10^6 psi", "MPa x 10^3".
  static const QRegularExpression multiplier(QStringLiteral("(\\bx\\s*)?\\b10\\^-?\\d+\\b"));
  t.replace(multiplier, QStringLiteral(" "));
  t = t.trimmed();
  if (t.isEmpty() || t.size() > 20) return false;
  if (t.size() == 1) return bareLetters.contains(t);
  static const QRegularExpression token(QStringLiteral("[^\\s/.*·^()-]+"));
  static const QRegularExpression digits(QStringLiteral("^\\d+$"));
  static const QRegularExpression power(QStringLiteral("^(\\D+?)([234²³])$"));
  static const QRegularExpression count(QStringLiteral("^\\d+(\\D+)$"));
  int atomsSeen = 0;
  QString before;
  qsizetype end = 0;
  for (auto it = token.globalMatch(t); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString gap = t.mid(end, m.capturedStart() - end);
    end = m.capturedEnd();
    QString atom = m.captured().toLower();
    if (digits.match(atom).hasMatch()) {
      // A number stands in a unit only as a power ("in.4", "mm^4"), as the
      // one of "1/°C", or as the count of "per 100 ft"; else the text is a
      // value with its unit ("0.344 in.") or a name ("N 1").
      const bool raised = gap.contains(QLatin1Char('^')) || (gap.contains(QLatin1Char('.')) && lengths.contains(before));
      const bool one = atom == QLatin1String("1") && m.capturedStart() == 0 && t.mid(end).trimmed().startsWith(QLatin1Char('/'));
      if (!raised && !one && before != QLatin1String("per")) return false;
      continue;
    }
    // "per 100m": the count and the length it counts.
    if (const auto c = count.match(atom); c.hasMatch() && before == QLatin1String("per")) atom = c.captured(1);
    if (const auto p = power.match(atom); p.hasMatch() && !atoms.contains(atom)) {
      if (!lengths.contains(p.captured(1))) return false;
      atom = p.captured(1);
    }
    const bool absoluteOrGauge = (atom == QLatin1String("a") || atom == QLatin1String("g")) && pressures.contains(before);
    const bool scale = scales.contains(atom) && before == QLatin1String("deg");
    if (!atoms.contains(atom) && !absoluteOrGauge && !scale) return false;
    before = atom;
    if (atom != QLatin1String("per")) ++atomsSeen;
  }
  return atomsSeen > 0;
}
}  // namespace

void setShownUnit(QLabel* value, const QString& unit) { value->setProperty(kShownUnit, unit); }

QString unitOfBox(const QWidget* box) {
  if (!box || !box->parentWidget() || markOf(box, kNoUnit).toBool()) return {};
  if (markOf(box, kHeardUnit).isValid()) return declaredMeaning(box).said.unit;
  QString unit = unitShownBy(box);
  if (unit.isEmpty()) unit = unitBesideField(box);
  if (unit.isEmpty()) unit = unitLeftOfRow(box);
  if (unit.isEmpty()) unit = unitOverColumn(box, true);
  return unit;
}

QString namedWithUnit(const QWidget* box, const QString& name) {
  const QString unit = unitOfBox(box);
  if (name.trimmed().isEmpty() || unit.isEmpty() || saysWord(name, unit)) return name;
  return joined({name, unit});
}

void declareHeard(QWidget* value, const Heard& heard) {
  const auto name = [](const char* n) { return n ? QString::fromLatin1(n) : QString(); };
  value->setProperty(kHeardAs, QStringList{name(heard.row), name(heard.group), name(heard.column)});
  value->setProperty(kHeardUnit, name(heard.unit));
}

void setNoUnit(QWidget* value) { value->setProperty(kNoUnit, true); }

bool hasNoUnit(const QWidget* value) { return markOf(value, kNoUnit).toBool(); }

void setFailing(QLabel* value, const QString& words) { value->setProperty(kFailing, words.simplified()); }

QString failingWords(const QLabel* value) { return markOf(value, kFailing).toString(); }

void setUnitShownBy(QWidget* value, const QLabel* unit) {
  Q_ASSERT(unit && unit->parentWidget() == value->parentWidget() && !unit->objectName().isEmpty());
  value->setProperty(kUnitLabel, unit->objectName());
}

void describeValuesToScreenReaders() {
  static const bool installed =
      (QAccessible::installFactory(labelAccessible), QAccessible::installFactory(plainFrameAccessible), true);
  Q_UNUSED(installed);
}

QString heardText(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  if (!a) return {};
  // The labels it is labelled by, each as its name, but neither itself nor a
  // frame it stands in (said as the frame is entered).
  QStringList labels;
  for (const auto& [by, relation] : a->relations(QAccessible::Label)) {
    if (!by || !by->isValid()) continue;
    bool around = false;
    for (QAccessibleInterface* p = a; p && !around; p = p->parent()) around = p->object() == by->object();
    if (!around) labels << by->text(QAccessible::Name).simplified();
  }
  const QString label = joined({labels.join(QLatin1Char(' '))});
  const QString name = a->text(QAccessible::Name).simplified();
  // A field is heard by its label where it has one, else by its name.
  if (qobject_cast<QLineEdit*>(w) || a->role() == QAccessible::EditableText || a->role() == QAccessible::ComboBox)
    return label.isEmpty() ? name : label;
  QString heard = name == label ? name : joined({label, name});
  // A control that takes the focus is heard with its description too; a
  // label never is.
  if (!qobject_cast<QLabel*>(w)) {
    const QString description = a->text(QAccessible::Description).simplified();
    if (!description.isEmpty() && !heard.contains(description)) heard = joined({heard, description});
  }
  return heard;
}

QString reviewedText(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  if (!a) return {};
  if (QAccessibleTextInterface* t = a->textInterface()) {
    const QString text = t->text(0, t->characterCount());
    static const QRegularExpression word(QStringLiteral("\\w"));
    if (text.contains(word)) return text.simplified();
  }
  return a->text(QAccessible::Name).simplified();
}

}  // namespace kit
