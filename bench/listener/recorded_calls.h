#pragma once
// A screen reader's calls recorded once from Orca over the accessibility bus
// (scripts/record_reader_calls.sh writes bench/listener/reader_calls.txt)
// and asked again in the program, each as the bus bridge answers it: the
// same QAccessibleInterface questions, without the bus's marshalling. Each
// call names its object by how the reader reached it from what it held:
// the focus, the active window, the application or the Nth object the
// action told had come to show ("shownN"), then parents ("^"), children
// ("/i") and relation targets ("~i").
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "kit/ui/forms.h"

class RecordedCalls {
 public:
  struct Call {
    QString object;     // "focus/~0^"
    QString member;     // "Accessible.GetRole", "Get Accessible.Name"
    QStringList args;
  };

  // Reads the calls of each action of `file`; false where it cannot.
  bool load(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QString action;
    while (!f.atEnd()) {
      const QString line = QString::fromUtf8(f.readLine()).trimmed();
      if (line.startsWith(QLatin1String("# action "))) action = line.mid(9);
      if (!line.startsWith(QLatin1String("call "))) continue;
      QStringList words = line.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (words.size() < 2) continue;
      Call c{words.takeFirst(), words.takeFirst(), {}};
      if (c.member == QLatin1String("Get") && !words.isEmpty()) c.member += QLatin1Char(' ') + words.takeFirst();
      c.args = words;
      calls_[action].push_back(c);
    }
    return !calls_.isEmpty();
  }
  const std::vector<Call>& of(const QString& action) const {
    static const std::vector<Call> none;
    auto it = calls_.find(action);
    return it == calls_.end() ? none : *it;
  }

  // What one action's replay asked: every call Orca made is asked once.
  struct Asked {
    int calls = 0;    // asked in all, as many as Orca made
    int nearer = 0;   // of them, asked of the last object the path reached
                      // where the program, standing otherwise than as
                      // recorded, has none further on it
    int gone = 0;     // of them, asked of an object the program no longer
                      // had (Orca's "?"): looked up and not found, as the
                      // bridge answers it with an error
    Asked& operator+=(const Asked& o) {
      calls += o.calls, nearer += o.nearer, gone += o.gone;
      return *this;
    }
  };

  // The calls of `action` asked now, `shown` the objects the action told
  // had come to show.
  Asked ask(const QString& action, const std::vector<QObject*>& shown = {}) {
    Asked asked;
    for (const Call& c : of(action)) {
      ++asked.calls;
      bool whole = false;
      QAccessibleInterface* a = resolve(c.object, shown, &whole);
      if (!a) {
        // The bridge looks the object up by its id and finds none.
        QAccessible::accessibleInterface(QAccessible::Id(~0u));
        ++asked.gone;
        continue;
      }
      asked.nearer += !whole;
      answer(a, c);
    }
    return asked;
  }

 private:
  static QWidget* activeWindow() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    QWidget* top = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !w->isHidden()) top = w;
    return top;
  }
  static QAccessibleInterface* anchor(const QString& name, int n, const std::vector<QObject*>& shown) {
    if (name == QLatin1String("shown"))
      return n >= 0 && size_t(n) < shown.size() && shown[size_t(n)] ? QAccessible::queryAccessibleInterface(shown[size_t(n)])
                                                                     : nullptr;
    if (name == QLatin1String("app")) return QAccessible::queryAccessibleInterface(qApp);
    QWidget* window = activeWindow();
    if (name == QLatin1String("window")) return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    if (name == QLatin1String("focus")) {
      QWidget* f = QApplication::focusWidget();
      if (!f && window) f = window->focusWidget();
      if (!f) f = window;
      return f ? QAccessible::queryAccessibleInterface(f) : nullptr;
    }
    return nullptr;
  }
  // "window/3/0^~1", "shown2/1": an anchor, then steps. The object the
  // whole path reaches (`whole` set), else the last one it reached, else
  // (no anchor, "?") none.
  static QAccessibleInterface* resolve(const QString& path, const std::vector<QObject*>& shown, bool* whole) {
    int i = 0;
    while (i < path.size() && path[i].isLetter()) ++i;
    const QString name = path.left(i);
    int n = -1;
    while (i < path.size() && path[i].isDigit()) n = std::max(n, 0) * 10 + path[i++].digitValue();
    QAccessibleInterface* const own = anchor(name, n, shown);
    QAccessibleInterface* a = own;
    // An object told shown that the program has no longer: from the window.
    if (!a && !name.isEmpty() && name != QLatin1String("app")) a = anchor(QStringLiteral("window"), -1, shown);
    QAccessibleInterface* reached = a;
    while (a && i < path.size()) {
      const QChar step = path[i++];
      int n = 0;
      while (i < path.size() && path[i].isDigit()) n = n * 10 + path[i++].digitValue();
      if (step == QLatin1Char('^')) a = a->parent();
      else if (step == QLatin1Char('/')) a = n < a->childCount() ? a->child(n) : nullptr;
      else if (step == QLatin1Char('~')) {
        const auto set = a->relations(QAccessible::AllRelations);
        a = n < set.size() ? set[n].first : nullptr;
      } else a = nullptr;
      if (a && !a->isValid()) a = nullptr;
      if (a) reached = a;
    }
    *whole = own && a;
    return a ? a : reached;
  }

  static void answer(QAccessibleInterface* a, const Call& c) {
    const QString& m = c.member;
    auto arg = [&c](int i) { return c.args.value(i).toInt(); };
    QAccessibleTextInterface* t = a->textInterface();
    if (m.startsWith(QLatin1String("Get "))) {
      const QString p = m.section(QLatin1Char('.'), -1);
      if (!m.contains(QLatin1Char('.'))) {  // GetAll
        a->text(QAccessible::Name), a->text(QAccessible::Description), a->parent(), a->childCount();
      } else if (p == QLatin1String("Name")) a->text(QAccessible::Name);
      else if (p == QLatin1String("Description")) a->text(QAccessible::Description);
      else if (p == QLatin1String("Parent")) a->parent();
      else if (p == QLatin1String("ChildCount")) a->childCount();
      else if (p == QLatin1String("CharacterCount") && t) t->characterCount();
      else if (p == QLatin1String("CaretOffset") && t) t->cursorPosition();
      else if (p == QLatin1String("NActions") && a->actionInterface()) a->actionInterface()->actionNames();
      else if (p.endsWith(QLatin1String("Value")) && a->valueInterface()) a->valueInterface()->currentValue();
      return;
    }
    const QString f = m.section(QLatin1Char('.'), -1);
    if (f == QLatin1String("GetRole") || f == QLatin1String("GetRoleName") || f == QLatin1String("GetLocalizedRoleName"))
      a->role();
    else if (f == QLatin1String("GetState")) a->state();
    else if (f == QLatin1String("GetRelationSet")) a->relations(QAccessible::AllRelations);
    else if (f == QLatin1String("GetChildAtIndex")) a->child(arg(0));
    else if (f == QLatin1String("GetChildren"))
      for (int i = 0; i < a->childCount(); ++i) a->child(i);
    else if (f == QLatin1String("GetIndexInParent")) {
      if (QAccessibleInterface* p = a->parent()) p->indexOfChild(a);
    } else if (f == QLatin1String("GetInterfaces")) {
      a->textInterface(), a->editableTextInterface(), a->valueInterface(), a->actionInterface(),
          a->tableInterface(), a->tableCellInterface(), a->role();
    } else if (f == QLatin1String("GetExtents") || f == QLatin1String("GetPosition") || f == QLatin1String("GetSize"))
      a->rect();
    else if (f == QLatin1String("GetAccessibleAtPoint")) a->childAt(arg(0), arg(1));
    else if (m.startsWith(QLatin1String("Text.")) && t) {
      int s = 0, e = 0;
      if (f == QLatin1String("GetText")) t->text(arg(0), arg(1) < 0 ? t->characterCount() : arg(1));
      else if (f == QLatin1String("GetTextAtOffset") || f == QLatin1String("GetStringAtOffset"))
        t->textAtOffset(arg(0), QAccessible::TextBoundaryType(qBound(0, arg(1), 6)), &s, &e);
      else if (f == QLatin1String("GetNSelections")) t->selectionCount();
      else if (f == QLatin1String("GetSelection")) t->selection(arg(0), &s, &e);
      else if (f.contains(QLatin1String("Attribute"))) t->attributes(arg(0), &s, &e);
      else if (f.contains(QLatin1String("Extents"))) t->characterRect(arg(0));
      else if (f == QLatin1String("GetCharacterAtOffset")) t->text(arg(0), arg(0) + 1);
    } else if (m.startsWith(QLatin1String("Action.")) && a->actionInterface()) {
      const QStringList names = a->actionInterface()->actionNames();
      for (const QString& n : names) a->actionInterface()->localizedActionDescription(n);
    } else if (m.startsWith(QLatin1String("Value.")) && a->valueInterface())
      a->valueInterface()->currentValue();
  }

  QHash<QString, std::vector<Call>> calls_;
};
