#include "kit/ui/bridgeguard.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <private/qaccessiblebridgeutils_p.h>
#include <utility>
#include <vector>

#include "kit/ui/freshkeys.h"
#include "kit/ui/handlerwait.h"

namespace kit {
namespace {

// The bridge's connection to the accessibility bus, by its name, and the
// path under which it answers every object of the program: the program at
// ".../root", any other object at ".../<id>", QAccessible's id of it.
const QString& busName() {
  static const QString n = QStringLiteral("a11y");
  return n;
}
const QString& objectsPath() {
  static const QString p = QStringLiteral("/org/a11y/atspi/accessible");
  return p;
}
const QString& rootPath() {
  static const QString p = objectsPath() + QStringLiteral("/root");
  return p;
}

QAccessibleInterface* target(const QString& path) {
  const QString prefix = objectsPath() + QLatin1Char('/');
  if (!path.startsWith(prefix)) return nullptr;
  const QString id = path.mid(prefix.size());
  if (path == rootPath()) return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
  bool ok = false;
  const QAccessible::Id n = id.toUInt(&ok);
  return ok ? QAccessible::accessibleInterface(n) : nullptr;
}

// Whether what acts on an object reaches it as the keys and the pointer
// could: an object that is no control itself (a list's row, a tab, a menu's
// entry) by the control it stands in, a menu's entry by its action too.
bool reachable(QAccessibleInterface* a) {
  for (; a; a = a->parent()) {
    QObject* o = a->object();
    if (auto* act = qobject_cast<QAction*>(o); act && (!act->isEnabled() || !act->isVisible())) return false;
    if (o && o->isWidgetType()) return takesAssistiveInput(static_cast<QWidget*>(o));
  }
  return true;
}

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kIntrospectable = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kApplication = QStringLiteral("org.a11y.atspi.Application");
const QString kComponent = QStringLiteral("org.a11y.atspi.Component");
const QString kAction = QStringLiteral("org.a11y.atspi.Action");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kEditableText = QStringLiteral("org.a11y.atspi.EditableText");
const QString kValue = QStringLiteral("org.a11y.atspi.Value");
const QString kTable = QStringLiteral("org.a11y.atspi.Table");

// What the bridge answers, by interface: each method with the signature of
// the arguments it reads, each property with its type. Debian's Qt 6.4
// describes the same when introspected (GetInterfaces aside, which it
// answers without describing it).
struct Method {
  QString name, in;
};
struct Property {
  QString name, type;
  bool writable = false;
};
struct Interface {
  QString name;
  std::vector<Method> methods;
  std::vector<Property> properties;
};

const std::vector<Interface>& bridgeInterfaces() {
  static const std::vector<Interface> all = [] {
    const auto m = [](const char* name, const char* in) { return Method{QString::fromLatin1(name), QString::fromLatin1(in)}; };
    const auto p = [](const char* name, const char* type, bool writable = false) {
      return Property{QString::fromLatin1(name), QString::fromLatin1(type), writable};
    };
    return std::vector<Interface>{
        {kAccessible,
         {m("GetChildAtIndex", "i"), m("GetChildren", ""), m("GetIndexInParent", ""), m("GetRelationSet", ""),
          m("GetRole", ""), m("GetRoleName", ""), m("GetLocalizedRoleName", ""), m("GetState", ""),
          m("GetAttributes", ""), m("GetApplication", ""), m("GetInterfaces", "")},
         {p("Name", "s"), p("Description", "s"), p("Parent", "(so)"), p("ChildCount", "i")}},
        {kAction,
         {m("GetDescription", "i"), m("GetName", "i"), m("GetKeyBinding", "i"), m("GetActions", ""),
          m("DoAction", "i")},
         {p("NActions", "i")}},
        {kApplication,
         {m("GetLocale", "u"), m("GetApplicationBusAddress", "")},
         {p("ToolkitName", "s"), p("Version", "s"), p("Id", "i", true)}},
        {kComponent,
         {m("Contains", "iiu"), m("GetAccessibleAtPoint", "iiu"), m("GetExtents", "u"), m("GetPosition", "u"),
          m("GetSize", ""), m("GetLayer", ""), m("GetMDIZOrder", ""), m("GrabFocus", ""), m("GetAlpha", ""),
          m("SetExtents", "iiiiu"), m("SetPosition", "iiu"), m("SetSize", "ii")},
         {}},
        {kEditableText,
         {m("SetTextContents", "s"), m("InsertText", "isi"), m("CopyText", "ii"), m("CutText", "ii"),
          m("DeleteText", "ii"), m("PasteText", "i")},
         {}},
        {kTable,
         {m("GetAccessibleAt", "ii"), m("GetIndexAt", "ii"), m("GetRowAtIndex", "i"), m("GetColumnAtIndex", "i"),
          m("GetRowDescription", "i"), m("GetColumnDescription", "i"), m("GetRowExtentAt", "ii"),
          m("GetColumnExtentAt", "ii"), m("GetRowHeader", "i"), m("GetColumnHeader", "i"),
          m("GetSelectedRows", ""), m("GetSelectedColumns", ""), m("IsRowSelected", "i"),
          m("IsColumnSelected", "i"), m("IsSelected", "ii"), m("AddRowSelection", "i"),
          m("AddColumnSelection", "i"), m("RemoveRowSelection", "i"), m("RemoveColumnSelection", "i"),
          m("GetRowColumnExtentsAtIndex", "i")},
         {p("NRows", "i"), p("NColumns", "i"), p("Caption", "(so)"), p("Summary", "(so)"), p("NSelectedRows", "i"),
          p("NSelectedColumns", "i")}},
        {kText,
         {m("GetText", "ii"), m("SetCaretOffset", "i"), m("GetTextBeforeOffset", "iu"),
          m("GetTextAtOffset", "iu"), m("GetTextAfterOffset", "iu"), m("GetCharacterAtOffset", "i"),
          m("GetAttributeValue", "is"), m("GetAttributes", "i"), m("GetDefaultAttributes", ""),
          m("GetCharacterExtents", "iu"), m("GetOffsetAtPoint", "iiu"), m("GetNSelections", ""),
          m("GetSelection", "i"), m("AddSelection", "ii"), m("RemoveSelection", "i"), m("SetSelection", "iii"),
          m("GetRangeExtents", "iiu"), m("GetBoundedRanges", "iiiiuuu"), m("GetAttributeRun", "ib"),
          m("GetDefaultAttributeSet", "")},
         {p("CharacterCount", "i"), p("CaretOffset", "i")}},
        {kValue,
         {m("SetCurrentValue", "d")},
         {p("MinimumValue", "d"), p("MaximumValue", "d"), p("MinimumIncrement", "d"), p("CurrentValue", "d", true)}},
    };
  }();
  return all;
}

const Interface* bridgeInterface(const QString& name) {
  for (const Interface& i : bridgeInterfaces())
    if (i.name == name) return &i;
  return nullptr;
}
const Method* methodOf(const Interface& i, const QString& name) {
  for (const Method& m : i.methods)
    if (m.name == name) return &m;
  return nullptr;
}
const Property* propertyOf(const Interface& i, const QString& name) {
  for (const Property& p : i.properties)
    if (p.name == name) return &p;
  return nullptr;
}

// Whether the object at `path` offers the interface, as the bridge lists its
// interfaces (an editable text only with its text, which the bridge's edits
// read).
bool offers(QAccessibleInterface* a, const QString& path, const QString& interface) {
  if (interface == kAccessible) return true;
  if (interface == kApplication) return path == rootPath();
  if (interface == kComponent) {
    const QObject* o = a->object();
    const QAccessible::Role r = a->role();
    return (o && o->isWidgetType()) || r == QAccessible::ListItem || r == QAccessible::Cell ||
           r == QAccessible::TreeItem || r == QAccessible::Row || (o && o->inherits("QSGItem")) ||
           !a->rect().isEmpty();
  }
  if (interface == kAction) return a->actionInterface() || a->valueInterface();
  if (interface == kText) return a->textInterface();
  if (interface == kEditableText) return a->editableTextInterface() && a->textInterface();
  if (interface == kValue) return a->valueInterface();
  if (interface == kTable) return a->tableInterface();
  return false;
}

// The D-Bus signature of one argument as it came (a message made in the
// program carries its arguments unmarshalled, and no signature).
QString signatureOf(const QVariant& v) {
  if (v.metaType() == QMetaType::fromType<QDBusArgument>()) return qvariant_cast<QDBusArgument>(v).currentSignature();
  const char* s = QDBusMetaType::typeToSignature(v.metaType());
  return s ? QString::fromLatin1(s) : QStringLiteral("?");
}
QString signatureOf(const QDBusMessage& m) {
  if (!m.signature().isEmpty() || m.arguments().isEmpty()) return m.signature();
  QString s;
  for (const QVariant& v : m.arguments()) s += signatureOf(v);
  return s;
}

QDBusMessage error(const QDBusMessage& m, QDBusError::ErrorType type, const QString& text) {
  return m.createErrorReply(type, text);
}
QDBusMessage reply(const QDBusMessage& m, const QVariantList& args = {}) { return m.createReply(args); }

// "Not done": a property set is refused with an error (its answer, when
// done, has nothing in it), every acting method answers false.
QDBusMessage notDone(const QDBusMessage& m, bool property) {
  return property ? error(m, QDBusError::Failed, QStringLiteral("Not done: the control takes no input now"))
                  : reply(m, {false});
}

// The calls that act on their object, by interface.
bool acts(const QString& interface, const QString& member) {
  static const QHash<QString, QSet<QString>> acting = {
      {kAction, {QStringLiteral("DoAction")}},
      {kComponent, {QStringLiteral("GrabFocus")}},
      {kEditableText,
       {QStringLiteral("SetTextContents"), QStringLiteral("InsertText"), QStringLiteral("CutText"),
        QStringLiteral("DeleteText"), QStringLiteral("PasteText")}},
      {kText,
       {QStringLiteral("SetCaretOffset"), QStringLiteral("SetSelection"), QStringLiteral("AddSelection"),
        QStringLiteral("RemoveSelection")}},
      {kValue, {QStringLiteral("SetCurrentValue")}},
      {kTable,
       {QStringLiteral("AddRowSelection"), QStringLiteral("AddColumnSelection"), QStringLiteral("RemoveRowSelection"),
        QStringLiteral("RemoveColumnSelection")}},
  };
  return acting.value(interface).contains(member);
}

// The text an insert takes: the text sent, cut to the length asked where
// that is shorter (never through a surrogate pair); a negative length asks
// for the whole text.
QString inserted(QString text, int length) {
  if (length < 0 || length >= text.size()) return text;
  if (length > 0 && text.at(length - 1).isHighSurrogate()) --length;
  text.truncate(length);
  return text;
}

QString wholeText(QAccessibleTextInterface* t) { return t->text(0, t->characterCount()); }

// An edit made as asked, answered by what became of it: done only where the
// text now reads `expected` (nothing where the edit was refused as asked).
QDBusMessage edited(const QDBusMessage& m, QAccessibleTextInterface* t, const std::function<void()>& edit,
                    const std::optional<QString>& expected) {
  if (!expected) return reply(m, {false});
  edit();
  return reply(m, {wholeText(t) == *expected});
}

bool hasSelection(QAccessibleTextInterface* t, int start, int end) {
  for (int i = 0, n = t->selectionCount(); i < n; ++i) {
    int s = -1, e = -1;
    t->selection(i, &s, &e);
    if (s == start && e == end) return true;
  }
  return false;
}

// The edits, caret and selections of a text, made here and answered by what
// became of them (the bridge answered each "done" whatever became of it).
// Offsets outside the text are refused as they come.
std::optional<QDBusMessage> textChange(const QDBusMessage& m, QAccessibleInterface* a, const QString& interface,
                                       const QString& member) {
  QAccessibleTextInterface* t = a->textInterface();
  if (!t) return std::nullopt;
  const QVariantList args = m.arguments();
  const int n = t->characterCount();
  const auto at = [&args](int i) { return args.at(i).toInt(); };
  const auto within = [n](int start, int end) { return 0 <= start && start <= end && end <= n; };
  if (interface == kEditableText) {
    QAccessibleEditableTextInterface* e = a->editableTextInterface();
    const QString before = wholeText(t);
    const auto spliced = [&before](int start, int end, const QString& put) -> std::optional<QString> {
      return before.left(start) + put + before.mid(end);
    };
    if (member == QLatin1String("SetTextContents")) {
      const QString put = args.at(0).toString();
      return edited(m, t, [&] { e->replaceText(0, n, put); }, put);
    }
    if (member == QLatin1String("InsertText")) {
      const int position = at(0);
      const QString put = inserted(args.at(1).toString(), at(2));
      return edited(m, t, [&] { e->insertText(position, put); },
                    within(position, position) ? spliced(position, position, put) : std::nullopt);
    }
    if (member == QLatin1String("DeleteText") || member == QLatin1String("CutText")) {
      const int start = at(0), end = at(1);
      if (!within(start, end)) return reply(m, {false});
      const QString cut = before.mid(start, end - start);
      QDBusMessage r = edited(m, t, [&] { e->deleteText(start, end); }, spliced(start, end, QString()));
      if (member == QLatin1String("CutText") && r.arguments().value(0).toBool())
        if (QClipboard* c = QGuiApplication::clipboard()) c->setText(cut);
      return r;
    }
    if (member == QLatin1String("PasteText")) {
      const int position = at(0);
      const QClipboard* c = QGuiApplication::clipboard();
      const QString put = c ? c->text() : QString();
      return edited(m, t, [&] { e->insertText(position, put); },
                    within(position, position) ? spliced(position, position, put) : std::nullopt);
    }
    return std::nullopt;
  }
  if (member == QLatin1String("SetCaretOffset")) {
    const int offset = at(0);
    if (!within(offset, offset)) return reply(m, {false});
    t->setCursorPosition(offset);
    return reply(m, {t->cursorPosition() == offset});
  }
  if (member == QLatin1String("AddSelection")) {
    const int start = at(0), end = at(1);
    if (!within(start, end)) return reply(m, {false});
    t->addSelection(start, end);
    return reply(m, {hasSelection(t, start, end)});
  }
  if (member == QLatin1String("SetSelection")) {
    const int index = at(0), start = at(1), end = at(2);
    if (index < 0 || index >= t->selectionCount() || !within(start, end)) return reply(m, {false});
    t->setSelection(index, start, end);
    int s = -1, e = -1;
    t->selection(index, &s, &e);
    return reply(m, {s == start && e == end});
  }
  if (member == QLatin1String("RemoveSelection")) {
    const int index = at(0), count = t->selectionCount();
    if (index < 0 || index >= count) return reply(m, {false});
    t->removeSelection(index);
    return reply(m, {t->selectionCount() == count - 1});
  }
  return std::nullopt;
}

// The properties of one interface of the object at `path`, each as Get
// answers it: asked of the bridge through the connection's own loop, so
// each is checked and answered as a client's Get is. A property the bridge
// does not answer is left out.
QVariantMap allProperties(const QString& path, const Interface& i) {
  QVariantMap all;
  QDBusConnection bus(busName());
  if (!bus.isConnected()) return all;
  for (const Property& p : i.properties) {
    QDBusMessage get = QDBusMessage::createMethodCall(bus.baseService(), path, kProperties, QStringLiteral("Get"));
    get << i.name << p.name;
    const QDBusMessage got = bus.call(get);
    if (got.type() == QDBusMessage::ReplyMessage && got.arguments().size() == 1)
      all.insert(p.name, qvariant_cast<QDBusVariant>(got.arguments().at(0)).variant());
  }
  return all;
}

// The interfaces of the object a properties call asks of: the one named,
// where the object offers it, or every one it offers where the name is
// empty (as the properties interface allows).
std::vector<const Interface*> interfacesAsked(QAccessibleInterface* a, const QString& path, const QString& named) {
  std::vector<const Interface*> asked;
  for (const Interface& i : bridgeInterfaces())
    if ((named.isEmpty() || i.name == named) && offers(a, path, i.name)) asked.push_back(&i);
  return asked;
}

// A call of the properties interface: checked, answered where the bridge
// would read past its arguments (GetAll) or take a value of another type.
std::optional<QDBusMessage> propertiesCall(const QDBusMessage& m, QAccessibleInterface* a) {
  const QString member = m.member(), sig = signatureOf(m);
  const QVariantList args = m.arguments();
  static const QHash<QString, QString> takes = {
      {QStringLiteral("Get"), QStringLiteral("ss")},
      {QStringLiteral("Set"), QStringLiteral("ssv")},
      {QStringLiteral("GetAll"), QStringLiteral("s")},
  };
  if (!takes.contains(member))
    return error(m, QDBusError::UnknownMethod, QStringLiteral("No method %1 in %2").arg(member, kProperties));
  if (sig != takes.value(member))
    return error(m, QDBusError::InvalidArgs,
                 QStringLiteral("%1 takes (%2), not (%3)").arg(member, takes.value(member), sig));
  const QString named = args.at(0).toString();
  if (!named.isEmpty() && !bridgeInterface(named))
    return error(m, QDBusError::UnknownInterface, QStringLiteral("No interface %1").arg(named));
  const std::vector<const Interface*> asked = interfacesAsked(a, m.path(), named);
  if (!named.isEmpty() && asked.empty())
    return error(m, QDBusError::UnknownInterface, QStringLiteral("This object offers no %1").arg(named));
  if (member == QLatin1String("GetAll")) {
    QVariantMap all;
    for (const Interface* i : asked) all.insert(allProperties(m.path(), *i));
    return reply(m, {all});
  }
  const QString name = args.at(1).toString();
  const Interface* owner = nullptr;
  const Property* property = nullptr;
  for (const Interface* i : asked)
    if (const Property* p = propertyOf(*i, name)) owner = i, property = p;
  if (!property) return error(m, QDBusError::UnknownProperty, QStringLiteral("No property %1").arg(name));
  if (member == QLatin1String("Get")) {
    if (!named.isEmpty()) return std::nullopt;
    // The bridge reads the interface from the call: asked of it by name.
    QDBusConnection bus(busName());
    QDBusMessage get = QDBusMessage::createMethodCall(bus.baseService(), m.path(), kProperties, member);
    get << owner->name << name;
    const QDBusMessage got = bus.call(get);
    return got.type() == QDBusMessage::ReplyMessage ? reply(m, got.arguments())
                                                    : error(m, QDBusError::Failed, got.errorMessage());
  }
  if (named.isEmpty())
    return error(m, QDBusError::InvalidArgs, QStringLiteral("Set names the interface of %1").arg(name));
  if (!property->writable)
    return error(m, QDBusError::PropertyReadOnly, QStringLiteral("%1 is read only").arg(name));
  const QString given = signatureOf(qvariant_cast<QDBusVariant>(args.at(2)).variant());
  if (given != property->type)
    return error(m, QDBusError::InvalidArgs, QStringLiteral("%1 is of type %2, not %3").arg(name, property->type, given));
  if (named == kValue && !reachable(a)) return notDone(m, true);
  return std::nullopt;
}

// ---- Answers kept for the questions a reader asks again ----
//
// Orca takes every application's names and descriptions out of libatspi's
// cache (its default script sets the cache mask so), so it asks an
// object's name afresh each time it uses it: five times in a row for the
// group a field is in, 114 of the 251 questions after a Tab. Each question
// went from the bus thread to the program's thread and its answer back,
// three threads woken for a few microseconds of work: about 0.1 ms of the
// program's CPU a question, 50 ms a Tab. What the program answers cannot
// change while it does nothing else, so a name, a description, a count of
// children, a caret or a count of characters answered is kept and answered
// again on the bus thread itself until the program next does anything: an
// event it handles (a key, a click, a timer, a window shown, an object
// deleted), anything Qt tells a reader (every change Qt reports passes
// there, the kit's own included), a call that acts (an action, an edit, a
// property set). The answers are the bridge's own, made as it makes them.

class KeptAnswers {
 public:
  quint64 now() const { return generation_.load(std::memory_order_acquire); }
  void drop() { generation_.fetch_add(1, std::memory_order_acq_rel); }
  std::optional<QVariant> find(const QString& key) const {
    QMutexLocker lock(&mutex_);
    if (keptAt_ != now()) return std::nullopt;
    const auto it = kept_.constFind(key);
    if (it == kept_.cend()) return std::nullopt;
    return *it;
  }
  // Kept only where the program has done nothing since `at`, when the
  // answer was read.
  void keep(quint64 at, const QString& key, const QVariant& answer) {
    QMutexLocker lock(&mutex_);
    if (at != now()) return;
    if (keptAt_ != at) {
      kept_.clear();
      keptAt_ = at;
    }
    kept_.insert(key, answer);
  }

 private:
  mutable QMutex mutex_;
  std::atomic<quint64> generation_{1};
  quint64 keptAt_ = 0;
  QHash<QString, QVariant> kept_;
};

KeptAnswers& kept() {
  static KeptAnswers k;
  return k;
}

// The program's own name (the application's, at the root), which Orca asks
// again with every object it speaks of (52 of 411 questions after an
// Execute), is set before any window and stays for the run: once answered
// it is kept for good, whatever the program does meanwhile.
class LastingName {
 public:
  std::optional<QVariant> find(const QString& key) const {
    QMutexLocker lock(&mutex_);
    if (key != key_ || !answer_.isValid()) return std::nullopt;
    return answer_;
  }
  void keep(const QString& key, const QVariant& answer) {
    QMutexLocker lock(&mutex_);
    key_ = key;
    answer_ = answer;
  }

 private:
  mutable QMutex mutex_;
  QString key_;
  QVariant answer_;
};

LastingName& lastingName() {
  static LastingName n;
  return n;
}

bool asksProgramsName(const QDBusMessage& m) {
  return m.path() == rootPath() && m.interface() == kProperties && m.arguments().size() == 2 &&
         m.arguments().at(1).toString() == QLatin1String("Name");
}

// While the program reads what a reader asks, the events it sends itself
// (a dynamic property the kit's reading notes, an object it makes for the
// reading) change nothing a reader is answered; a call that acts drops the
// answers kept itself.
std::atomic<int>& reading() {
  static std::atomic<int> depth{0};
  return depth;
}
struct Reading {
  Reading() { ++reading(); }
  ~Reading() { --reading(); }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
};

// The question a call asks, where its answer is kept: a property of the
// Accessible or Text interface named as libatspi names it, or the object's
// attributes. Empty for any other call.
QString keptQuestion(const QDBusMessage& m) {
  if (m.type() != QDBusMessage::MethodCallMessage) return {};
  const QString sig = signatureOf(m);
  if (m.interface() == kAccessible && m.member() == QLatin1String("GetAttributes") && sig.isEmpty())
    return m.path() + QStringLiteral("\nGetAttributes");
  if (m.interface() != kProperties || m.member() != QLatin1String("Get") || sig != QLatin1String("ss")) return {};
  const QVariantList args = m.arguments();
  const QString interface = args.at(0).toString(), property = args.at(1).toString();
  static const QSet<QString> accessible = {QStringLiteral("Name"), QStringLiteral("Description"),
                                           QStringLiteral("ChildCount")};
  static const QSet<QString> text = {QStringLiteral("CaretOffset"), QStringLiteral("CharacterCount")};
  if (!(interface == kAccessible && accessible.contains(property)) && !(interface == kText && text.contains(property)))
    return {};
  return m.path() + QLatin1Char('\n') + interface + QLatin1Char('\n') + property;
}

// The answer to a kept question as the bridge makes it, ready to send: its
// GetName, GetDescription, GetChildCount, GetCaretOffset and
// GetCharacterCount (a property, in a variant), and its GetAttributes (Qt
// 6.4 has none to give: an empty a{ss}).
std::optional<QVariant> keptAnswer(const QDBusMessage& m) {
  QAccessibleInterface* a = target(m.path());
  if (!a || !a->isValid()) return std::nullopt;
  if (m.interface() == kAccessible) {
    static const QMetaType attributes = qDBusRegisterMetaType<QMap<QString, QString>>();
    Q_UNUSED(attributes);
    return QVariant::fromValue(QMap<QString, QString>());
  }
  const auto property = [](const QVariant& v) { return QVariant::fromValue(QDBusVariant(v)); };
  const QVariantList args = m.arguments();
  const QString name = args.at(1).toString();
  if (args.at(0).toString() == kAccessible) {
    if (name == QLatin1String("Name")) return property(a->text(QAccessible::Name));
    if (name == QLatin1String("Description")) return property(a->text(QAccessible::Description));
    return property(a->childCount());
  }
  QAccessibleTextInterface* t = a->textInterface();
  if (!t) return std::nullopt;
  return property(name == QLatin1String("CaretOffset") ? t->cursorPosition() : t->characterCount());
}

QDBusMessage replyWith(const QDBusMessage& m, const QVariant& answer) { return m.createReply(answer); }

// A kept question answered and its answer kept, as the program stood at
// `at`; nothing for any other call.
std::optional<QDBusMessage> answeredAndKept(const QDBusMessage& m, quint64 at) {
  const QString key = keptQuestion(m);
  if (key.isEmpty()) return std::nullopt;
  const Reading r;
  const std::optional<QVariant> answer = keptAnswer(m);
  if (!answer) return std::nullopt;
  kept().keep(at, key, *answer);
  if (asksProgramsName(m)) lastingName().keep(key, *answer);
  return replyWith(m, *answer);
}

std::optional<QDBusMessage> keptReply(const QDBusMessage& m) {
  const QString key = keptQuestion(m);
  if (key.isEmpty()) return std::nullopt;
  std::optional<QVariant> answer = lastingName().find(key);
  if (!answer) answer = kept().find(key);
  if (!answer) return std::nullopt;
  return replyWith(m, *answer);
}

// Whether a call can change what the program answers: one that acts, a
// property set, or one the guard does not know (answered with an error).
bool mayChange(const QDBusMessage& m) {
  const QString interface = m.interface(), member = m.member();
  if (interface == kProperties) return member == QLatin1String("Set");
  if (interface == kIntrospectable) return false;
  const Interface* i = bridgeInterface(interface);
  return !i || acts(interface, member);
}

}  // namespace

std::optional<QDBusMessage> answeredBeforeTheBridge(const QDBusMessage& m) {
  if (m.type() != QDBusMessage::MethodCallMessage) return std::nullopt;
  // What a call changes is made below or by the bridge, after this: nothing
  // is kept meanwhile, the program's thread being here.
  if (mayChange(m)) kept().drop();
  const QString interface = m.interface(), member = m.member(), sig = signatureOf(m);
  // Described by QtDBus from the bridge's own description.
  if (member == QLatin1String("Introspect") && (interface.isEmpty() || interface == kIntrospectable))
    return sig.isEmpty() ? std::nullopt
                         : std::optional(error(m, QDBusError::InvalidArgs, QStringLiteral("Introspect takes nothing")));
  QAccessibleInterface* a = target(m.path());
  if (!a || !a->isValid())
    return error(m, QDBusError::UnknownObject, QStringLiteral("No object at %1").arg(m.path()));
  if (interface.isEmpty())
    return error(m, QDBusError::UnknownMethod, QStringLiteral("%1 needs its interface named").arg(member));
  if (interface == kProperties) return propertiesCall(m, a);
  const Interface* i = bridgeInterface(interface);
  if (!i) return error(m, QDBusError::UnknownInterface, QStringLiteral("No interface %1").arg(interface));
  if (!offers(a, m.path(), interface))
    return error(m, QDBusError::UnknownInterface, QStringLiteral("This object offers no %1").arg(interface));
  const Method* method = methodOf(*i, member);
  if (!method) return error(m, QDBusError::UnknownMethod, QStringLiteral("No method %1 in %2").arg(member, interface));
  if (sig != method->in)
    return error(m, QDBusError::InvalidArgs, QStringLiteral("%1 takes (%2), not (%3)").arg(member, method->in, sig));
  const QVariantList args = m.arguments();

  if (interface == kText && member == QLatin1String("GetRangeExtents")) {
    QAccessibleTextInterface* t = a->textInterface();
    const int n = t->characterCount();
    const int start = args.at(0).toInt();
    int end = args.at(1).toInt();
    if (end == -1) end = n;
    if (start < 0 || start >= end || end > n) return reply(m, {-1, -1, 0, 0});
    return std::nullopt;
  }
  if (!acts(interface, member)) return std::nullopt;

  if (!reachable(a)) return notDone(m, false);
  if (interface == kAction && member == QLatin1String("DoAction")) {
    // Answered at once, pressed once the event loop next runs: the bridge
    // answered only when the action's handler returned, so a button that
    // opens a message held the client until the message was answered. The
    // press is made as the program then stands: a message shown meanwhile
    // holds it, as it holds a key.
    const QStringList names = QAccessibleBridgeUtils::effectiveActionNames(a);
    const int index = args.at(0).toInt();
    if (index < 0 || index >= names.size()) return reply(m, {false});
    const QAccessible::Id id = QAccessible::uniqueId(a);
    const QString name = names.at(index);
    QTimer::singleShot(0, QCoreApplication::instance(), [id, name] {
      QAccessibleInterface* now = QAccessible::accessibleInterface(id);
      if (!now || !now->isValid() || !reachable(now)) return;
      // An input as a key's or a click's: a window it opens takes the
      // keyboard as theirs does.
      runAssistiveAction(now->object(), [now, name] { QAccessibleBridgeUtils::performEffectiveAction(now, name); });
    });
    return reply(m, {true});
  }
  if (interface == kValue) {
    // The bridge reads a set value where a property set puts it, as the
    // third argument: the method's one argument is read past.
    a->valueInterface()->setCurrentValue(args.at(0).toDouble());
    return reply(m);
  }
  if (interface == kEditableText || interface == kText) return textChange(m, a, interface, member);
  return std::nullopt;
}

namespace {

// In front of the bridge: what the guard does not answer goes on to it. A
// child of the bridge, so it lives as long as the bridge does.
class BridgeGuard : public QDBusVirtualObject {
 public:
  explicit BridgeGuard(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

  QString introspect(const QString& path) const override { return bridge_->introspect(path); }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    const Reading r;
    const quint64 at = kept().now();
    const bool handled = answer(message, connection, at);
    if (mayChange(message)) kept().drop();
    return handled;
  }

 private:
  bool answer(const QDBusMessage& message, const QDBusConnection& connection, quint64 at) {
    if (const std::optional<QDBusMessage> reply = answeredBeforeTheBridge(message)) {
      connection.send(*reply);
      return true;
    }
    if (const std::optional<QDBusMessage> reply = answeredAndKept(message, at)) {
      connection.send(*reply);
      return true;
    }
    const bool handled = bridge_->handleMessage(message, connection);
    // The bridge takes the program's id (the registry sets it) without a word.
    if (handled && message.interface() == kProperties && message.member() == QLatin1String("Set") &&
        message.arguments().value(0).toString() == kApplication)
      connection.send(message.createReply());
    return handled;
  }

  QDBusVirtualObject* bridge_;
};

// The program's thread's own object that the bus thread hands calls to.
QObject* handOver() {
  static QObject* const o = new QObject;
  return o;
}

// The guard calls go to, in the program's thread (set and read there only).
QPointer<BridgeGuard>& theGuard() {
  static QPointer<BridgeGuard> g;
  return g;
}

// What QtDBus answers a call the object at the bridge's path did not take:
// below the path (every object of the program), that there is none there.
QDBusMessage notTaken(const QDBusMessage& m) {
  if (m.path() != objectsPath())
    return m.createErrorReply(QDBusError::UnknownObject, QStringLiteral("No such object path '%1'").arg(m.path()));
  if (m.interface().isEmpty())
    return m.createErrorReply(QDBusError::UnknownMethod,
                              QStringLiteral("No such method '%1' in any interface at object path '%2' (signature '%3')")
                                  .arg(m.member(), m.path(), m.signature()));
  return m.createErrorReply(QDBusError::UnknownInterface,
                            QStringLiteral("No such interface '%1' at object path '%2'").arg(m.interface(), m.path()));
}

// At the bridge's path on the bus thread: a kept answer is given there; every
// other call goes to the guard in the program's thread, as QtDBus took it
// there before. A call the program makes to itself (the guard's own Get of
// each property for a GetAll) is answered here at once, as the program's
// thread waits for it.
class FrontDesk : public QDBusVirtualObject {
 public:
  QString introspect(const QString& path) const override {
    // Asked of the bridge in the program's thread; not waited for longer
    // than a call the program makes meanwhile could hold it.
    auto asked = std::make_shared<std::pair<QSemaphore, QString>>();
    QMetaObject::invokeMethod(
        handOver(),
        [asked, path] {
          if (BridgeGuard* g = theGuard()) asked->second = g->introspect(path);
          asked->first.release();
        },
        Qt::QueuedConnection);
    return asked->first.tryAcquire(1, 2000) ? asked->second : QString();
  }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.member() == QLatin1String("Introspect") &&
        (message.interface().isEmpty() || message.interface() == kIntrospectable) && message.signature().isEmpty())
      return false;  // QtDBus answers it with introspect() above
    if (message.service() == connection.baseService()) {
      QPointer<BridgeGuard>& g = theGuard();
      if (!g || !g->handleMessage(message, connection)) connection.send(notTaken(message));
      return true;
    }
    if (const std::optional<QDBusMessage> reply = keptReply(message)) {
      connection.send(*reply);
      return true;
    }
    QMetaObject::invokeMethod(
        handOver(),
        [message, connection] {
          BridgeGuard* g = theGuard();
          if (!g || !g->handleMessage(message, connection)) connection.send(notTaken(message));
        },
        Qt::QueuedConnection);
    return true;
  }
};

// Anything the program's thread handles may change what it answers, but a
// call handed over to it and what the program sends itself reading it.
class ChangeWatch : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (reading() == 0 && (watched != handOver() || e->type() != QEvent::MetaCall)) kept().drop();
    return false;
  }
};

void putGuardInFront() {
  QDBusConnection bus(busName());
  if (!bus.isConnected()) return;
  QObject* there = bus.objectRegisteredAt(objectsPath());
  auto* bridge = qobject_cast<QDBusVirtualObject*>(there);
  if (!bridge || dynamic_cast<BridgeGuard*>(bridge) || dynamic_cast<FrontDesk*>(bridge)) return;
  bus.unregisterObject(objectsPath());
  auto* guard = new BridgeGuard(bridge);
  theGuard() = guard;
  // The bus thread: where QtDBus keeps the connection's own objects.
  QThread* busThread = bus.interface() ? bus.interface()->thread() : nullptr;
  if (busThread && busThread != guard->thread()) {
    // Registered here (QtDBus gives it a child here), then moved with it;
    // it lives as long as the program.
    static FrontDesk* desk = nullptr;
    handOver();
    auto* d = new FrontDesk;
    if (bus.registerVirtualObject(objectsPath(), d, QDBusConnection::SubPath)) {
      d->moveToThread(busThread);
      desk = d;
      return;
    }
    delete d;
  } else if (bus.registerVirtualObject(objectsPath(), guard, QDBusConnection::SubPath)) {
    return;
  }
  // Taken meanwhile by another: the bridge is left as it was.
  theGuard() = nullptr;
  delete guard;
  bus.registerVirtualObject(objectsPath(), bridge, QDBusConnection::SubPath);
}

// The bridge tells QAccessible it is active before it puts its object on the
// bus: the guard follows once the event loop runs.
class BridgeWatch : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (active && QCoreApplication::instance())
      QMetaObject::invokeMethod(QCoreApplication::instance(), &putGuardInFront, Qt::QueuedConnection);
  }
};

}  // namespace

void dropKeptAnswers() { kept().drop(); }

std::optional<QDBusMessage> answeredAndKept(const QDBusMessage& call) { return answeredAndKept(call, kept().now()); }

std::optional<QDBusMessage> answeredFromKept(const QDBusMessage& call) { return keptReply(call); }

void guardBridgeCalls() {
  static BridgeWatch* const watch = [] {
    auto* w = new BridgeWatch;
    QAccessible::installActivationObserver(w);
    handOver();
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(new ChangeWatch(app));
    return w;
  }();
  static bool asked = false;
  if (QAccessible::isActive() && !std::exchange(asked, true)) watch->accessibilityActiveChanged(true);
}

}  // namespace kit
