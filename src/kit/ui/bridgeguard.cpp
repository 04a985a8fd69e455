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
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <private/qaccessiblebridgeutils_p.h>
#include <utility>
#include <vector>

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

}  // namespace

std::optional<QDBusMessage> answeredBeforeTheBridge(const QDBusMessage& m) {
  if (m.type() != QDBusMessage::MethodCallMessage) return std::nullopt;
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
      if (now && now->isValid() && reachable(now)) QAccessibleBridgeUtils::performEffectiveAction(now, name);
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

// In front of the bridge at its path: what the guard does not answer goes
// on to it. A child of the bridge, so it lives as long as the bridge does.
class BridgeGuard : public QDBusVirtualObject {
 public:
  explicit BridgeGuard(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

  QString introspect(const QString& path) const override { return bridge_->introspect(path); }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (const std::optional<QDBusMessage> reply = answeredBeforeTheBridge(message)) {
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

 private:
  QDBusVirtualObject* bridge_;
};

void putGuardInFront() {
  QDBusConnection bus(busName());
  if (!bus.isConnected()) return;
  QObject* there = bus.objectRegisteredAt(objectsPath());
  auto* bridge = qobject_cast<QDBusVirtualObject*>(there);
  if (!bridge || dynamic_cast<BridgeGuard*>(bridge)) return;
  bus.unregisterObject(objectsPath());
  auto* guard = new BridgeGuard(bridge);
  if (bus.registerVirtualObject(objectsPath(), guard, QDBusConnection::SubPath)) return;
  // Taken meanwhile by another: the bridge is left as it was.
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

void guardBridgeCalls() {
  static BridgeWatch* const watch = [] {
    auto* w = new BridgeWatch;
    QAccessible::installActivationObserver(w);
    return w;
  }();
  static bool asked = false;
  if (QAccessible::isActive() && !std::exchange(asked, true)) watch->accessibilityActiveChanged(true);
}

}  // namespace kit
