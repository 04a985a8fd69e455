#include "kit/ui/textboundary.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace kit {
namespace {

// Where the text is cut into pieces of the kind asked for, from 0 to its
// length, each once and in order.
std::vector<qsizetype> cuts(const QString& text, QAccessible::TextBoundaryType type) {
  const qsizetype n = text.size();
  std::vector<qsizetype> at{0};
  auto walk = [&](QTextBoundaryFinder::BoundaryType kind, bool wordsOnly) {
    QTextBoundaryFinder finder(kind, text);
    // Each step moves on at least one position or ends (-1): at most n + 1.
    for (qsizetype p = finder.position(), steps = 0; p >= 0 && p <= n && steps <= n + 1;
         p = finder.toNextBoundary(), ++steps) {
      const auto why = finder.boundaryReasons();
      if (!wordsOnly || (why & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))) at.push_back(p);
      if (p == n) break;
    }
  };
  switch (type) {
    case QAccessible::CharBoundary: walk(QTextBoundaryFinder::Grapheme, false); break;
    case QAccessible::WordBoundary: walk(QTextBoundaryFinder::Word, true); break;
    case QAccessible::SentenceBoundary: walk(QTextBoundaryFinder::Sentence, false); break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
      for (qsizetype i = 0; i < n; ++i)
        if (text.at(i) == QLatin1Char('\n')) at.push_back(i + 1);
      break;
    case QAccessible::NoBoundary: break;
  }
  at.push_back(n);
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

QString none(int* start, int* end) {
  *start = *end = -1;
  return {};
}

}  // namespace

QString textAround(const QString& text, int offset, QAccessible::TextBoundaryType type, TextSide side, int* start,
                   int* end) {
  const qsizetype n = text.size();
  if (n == 0 || offset < 0 || offset > n) return none(start, end);
  // A screen reader asks of one text offset after offset: its cuts are
  // found once.
  thread_local struct {
    QString text;
    QAccessible::TextBoundaryType type = QAccessible::NoBoundary;
    std::vector<qsizetype> at;
  } last;
  if (last.at.empty() || last.type != type || last.text != text) {
    last.at = cuts(text, type);
    last.text = text;
    last.type = type;
  }
  const std::vector<qsizetype>& at = last.at;
  // The first cut after the offset, and the last at or before it.
  const auto after = std::upper_bound(at.begin(), at.end(), qsizetype(offset));
  const auto from = std::prev(after);
  qsizetype a = 0, b = 0;
  switch (side) {
    case TextSide::At:
      if (after != at.end()) {
        a = *from;
        b = *after;
      } else {  // at the end
        if (type == QAccessible::CharBoundary) return none(start, end);
        a = *std::prev(from);
        b = n;
      }
      break;
    case TextSide::Before:
      if (from == at.begin()) return none(start, end);
      a = *std::prev(from);
      b = *from;
      break;
    case TextSide::After:
      if (after == at.end() || std::next(after) == at.end()) return none(start, end);
      a = *after;
      b = *std::next(after);
      break;
  }
  *start = int(a);
  *end = int(b);
  return text.mid(a, b - a);
}

}  // namespace kit
