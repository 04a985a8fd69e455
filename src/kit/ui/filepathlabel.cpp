#include "kit/ui/filepathlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "kit/ui/marks.h"

namespace kit {

namespace {

// The whole path a label shows, and the text showFilePath gave it for that:
// a text set since by other code (a window's own caption) shows no path.
constexpr const char* kWholePath = "kit_wholePath";
constexpr const char* kShownPath = "kit_shownPath";
constexpr const char* kFollowed = "kit_pathFollowed";
constexpr const char* kChanged = "kit_pathChanged";

const QString kEllipsis = QString(QChar(0x2026));

// The width a one-line label draws its text in: inside its frame and margin,
// less the indent QLabel leaves on a framed label's aligned side.
int textRoom(const QLabel* l) {
  int room = l->contentsRect().width() - 2 * l->margin();
  const int indent = l->indent() >= 0 ? l->indent()
                     : l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                           : 0;
  return room - indent;
}

// The width a word-wrapped label lays its lines out in: as textRoom, but a
// framed label without an indent of its own loses a whole 'x' (QLabel's
// sizeForWidth), not half of it.
int wrapRoom(const QLabel* l) {
  const bool framedIndent = l->indent() < 0 && l->frameWidth() > 0;
  return textRoom(l) - (framedIndent ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 + 1 : 0);
}

// The whole lines of the font a label's height holds.
int lineRoom(const QLabel* l) {
  const int height = l->contentsRect().height() - 2 * l->margin();
  return std::max(1, height / std::max(1, l->fontMetrics().lineSpacing()));
}

// The name in lines of width pixels, each broken after the last '-', '_',
// '.' or space that falls in it, else where it is full.
QStringList nameLines(const QString& name, const QFontMetrics& fm, int width) {
  QStringList out;
  QString rest = name;
  while (!rest.isEmpty()) {
    qsizetype n = 0;
    while (n < rest.size() && fm.horizontalAdvance(rest.left(n + 1)) <= width) ++n;
    if (n == 0) return {};  // not one character fits
    if (n < rest.size()) {
      const qsizetype lastBreak = [&] {
        for (qsizetype i = n - 1; i > 0; --i)
          if (QStringLiteral("-_. ").contains(rest.at(i))) return i + 1;
        return qsizetype(0);
      }();
      if (lastBreak > 0) n = lastBreak;
    }
    out << rest.left(n);
    rest = rest.mid(n);
  }
  return out;
}

void fit(QLabel* l) {
  const QString whole =
      l->property(kWholePath).toString() + (l->property(kChanged).toBool() ? QLatin1String(kChangedMark) : QString());
  QString shown = whole;
  if (l->wordWrap()) {
    // A label of several lines takes the path whole where its lines hold it
    // (a path breaks after its slashes).
    l->setText(whole);
    if (l->heightForWidth(l->width()) > l->height()) {
      shown = fittedPath(whole, l->fontMetrics(), wrapRoom(l), lineRoom(l));
      // Lines the label would wrap again: the one-line form.
      l->setText(shown);
      if (l->heightForWidth(l->width()) > l->height()) shown = fittedPath(whole, l->fontMetrics(), textRoom(l));
    }
  } else {
    shown = fittedPath(whole, l->fontMetrics(), textRoom(l));
  }
  l->setProperty(kShownPath, shown);
  l->setText(shown);
}

// Fits the path again when the label's width or font changes.
class PathFollower : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t == QEvent::Resize || t == QEvent::FontChange || t == QEvent::StyleChange)
      if (auto* l = qobject_cast<QLabel*>(o); l && showsFilePath(l)) fit(l);
    return false;
  }
};

PathFollower* follower() {
  static PathFollower* f = new PathFollower;
  return f;
}

}  // namespace

QString fittedPath(const QString& path, const QFontMetrics& fm, int width) {
  if (fm.horizontalAdvance(path) <= width) return path;
  const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
  const QString name = path.mid(cut + 1);
  if (cut >= 0) {
    // The folder, up to and with its last slash, in the room the name leaves;
    // at least an ellipsis and the slash.
    const QString tail = QLatin1Char('/') + name;
    const int room = width - fm.horizontalAdvance(tail);
    if (room >= fm.horizontalAdvance(kEllipsis)) {
      const QString folder = fm.elidedText(path.left(cut), Qt::ElideMiddle, room);
      if (!folder.isEmpty()) return folder + tail;
    }
  }
  // Not even the name fits beside its folder: the name shortened in its
  // middle, so that its start and its extension show.
  const QString lead = cut >= 0 ? kEllipsis + QLatin1Char('/') : QString();
  const QString shortName = fm.elidedText(name, Qt::ElideMiddle, std::max(0, width - fm.horizontalAdvance(lead)));
  return shortName.isEmpty() ? fm.elidedText(path, Qt::ElideMiddle, width) : lead + shortName;
}

QString fittedPath(const QString& path, const QFontMetrics& fm, int width, int lines) {
  const QString one = fittedPath(path, fm, width);
  const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
  if (lines < 2 || cut < 0 || one == path) return one;
  // The name's lines, the first starting with the folder's last slash.
  const QStringList name = nameLines(path.mid(cut), fm, width);
  if (name.isEmpty()) return one;
  if (name.size() > lines - 1) {
    // The name takes every line: its folder no more than "…/" before it.
    const QStringList all = nameLines(kEllipsis + QLatin1Char('/') + path.mid(cut + 1), fm, width);
    return !all.isEmpty() && all.size() <= lines ? all.join(QLatin1Char('\n')) : one;
  }
  const QString folder = fm.elidedText(path.left(cut), Qt::ElideMiddle, width);
  if (folder.isEmpty() && cut > 0) return one;
  return folder + QLatin1Char('\n') + name.join(QLatin1Char('\n'));
}

void showFilePath(QLabel* label, const QString& path) {
  if (!label) return;
  if (path.isEmpty()) return showFileCaption(label, path);
  if (!label->property(kFollowed).toBool()) {
    label->installEventFilter(follower());
    label->setProperty(kFollowed, true);
  }
  label->setProperty(kWholePath, path);
  label->setProperty(kChanged, false);
  label->setToolTip(path);
  fit(label);
}

void markFileChanged(QLabel* label, bool changed) {
  if (!label || !showsFilePath(label) || fileMarkedChanged(label) == changed) return;
  label->setProperty(kChanged, changed);
  fit(label);
}

bool fileMarkedChanged(const QLabel* label) { return label && markOf(label, kChanged).toBool(); }

void showFileCaption(QLabel* label, const QString& caption) {
  if (!label) return;
  label->setProperty(kWholePath, QVariant());
  label->setProperty(kShownPath, QVariant());
  label->setProperty(kChanged, QVariant());
  label->setToolTip(QString());
  label->setText(caption);
}

bool showsFilePath(const QLabel* label) {
  const QVariant shown = markOf(label, kShownPath);
  return shown.isValid() && shown.toString() == label->text();
}

QString filePathShown(const QLabel* label) {
  if (!showsFilePath(label)) return label->text();
  return markOf(label, kWholePath).toString() +
         (fileMarkedChanged(label) ? QLatin1String(kChangedMark) : QLatin1String(""));
}

}  // namespace kit
