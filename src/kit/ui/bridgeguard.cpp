#include "kit/ui/bridgeguard.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <private/qaccessiblebridgeutils_p.h>
#include <utility>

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

QAccessibleInterface* target(const QString& path) {
  const QString prefix = objectsPath() + QLatin1Char('/');
  if (!path.startsWith(prefix)) return nullptr;
  const QString id = path.mid(prefix.size());
  if (id == QLatin1String("root")) return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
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

// A call as the bridge reads it: a property asked through the D-Bus
// properties interface is its interface's "Get"/"Set" + the property's name.
struct Call {
  QString interface, member;
  QVariantList args;
  bool property = false;
};

Call callOf(const QDBusMessage& m) {
  Call c{m.interface(), m.member(), m.arguments()};
  if (c.interface == QLatin1String("org.freedesktop.DBus.Properties") && c.args.size() >= 2) {
    c.interface = c.args.at(0).toString();
    c.member += c.args.at(1).toString();
    c.args = c.args.mid(2);
    c.property = true;
  }
  return c;
}

const QString kAction = QStringLiteral("org.a11y.atspi.Action");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kEditableText = QStringLiteral("org.a11y.atspi.EditableText");

// The calls that act on their object, by interface.
bool acts(const Call& c) {
  static const QHash<QString, QSet<QString>> acting = {
      {kAction, {QStringLiteral("DoAction")}},
      {QStringLiteral("org.a11y.atspi.Component"), {QStringLiteral("GrabFocus")}},
      {kEditableText,
       {QStringLiteral("SetTextContents"), QStringLiteral("InsertText"), QStringLiteral("CutText"),
        QStringLiteral("DeleteText"), QStringLiteral("PasteText")}},
      {kText,
       {QStringLiteral("SetCaretOffset"), QStringLiteral("SetSelection"), QStringLiteral("AddSelection"),
        QStringLiteral("RemoveSelection"), QStringLiteral("ScrollSubstringTo"),
        QStringLiteral("ScrollSubstringToPoint")}},
      {QStringLiteral("org.a11y.atspi.Value"), {QStringLiteral("SetCurrentValue")}},
      {QStringLiteral("org.a11y.atspi.Table"),
       {QStringLiteral("AddRowSelection"), QStringLiteral("AddColumnSelection"), QStringLiteral("RemoveRowSelection"),
        QStringLiteral("RemoveColumnSelection")}},
      {QStringLiteral("org.a11y.atspi.Selection"),
       {QStringLiteral("SelectChild"), QStringLiteral("DeselectSelectedChild"), QStringLiteral("DeselectChild"),
        QStringLiteral("SelectAll"), QStringLiteral("ClearSelection")}},
  };
  return acting.value(c.interface).contains(c.member);
}

// "Not done": a property set has no answer, every acting method a boolean.
QVariantList notDone(const Call& c) { return c.property ? QVariantList{} : QVariantList{false}; }

// The text an insert takes: the text sent, cut to the length asked where
// that is shorter (never through a surrogate pair); a negative length asks
// for the whole text.
QString inserted(QString text, int length) {
  if (length < 0 || length >= text.size()) return text;
  if (length > 0 && text.at(length - 1).isHighSurrogate()) --length;
  text.truncate(length);
  return text;
}

}  // namespace

std::optional<QVariantList> answeredBeforeTheBridge(const QDBusMessage& message) {
  if (message.type() != QDBusMessage::MethodCallMessage) return std::nullopt;
  const Call c = callOf(message);
  const bool extents = c.interface == kText && c.member == QLatin1String("GetRangeExtents") && c.args.size() >= 2;
  if (!extents && !acts(c)) return std::nullopt;
  QAccessibleInterface* a = target(message.path());
  if (!a || !a->isValid()) return std::nullopt;

  if (extents) {
    QAccessibleTextInterface* t = a->textInterface();
    if (!t) return std::nullopt;
    const int n = t->characterCount();
    const int start = c.args.at(0).toInt();
    int end = c.args.at(1).toInt();
    if (end == -1) end = n;
    if (start < 0 || start >= end || end > n) return QVariantList{-1, -1, 0, 0};
    return std::nullopt;
  }

  const bool edit = c.interface == kEditableText;
  if (!reachable(a) || (edit && !a->editableTextInterface())) return notDone(c);
  if (c.interface == kAction && c.member == QLatin1String("DoAction") && !c.args.isEmpty()) {
    // Answered at once, pressed once the event loop next runs: the bridge
    // answered only when the action's handler returned, so a button that
    // opens a message held the client until the message was answered. The
    // press is made as the program then stands: a message shown meanwhile
    // holds it, as it holds a key.
    const QStringList names = QAccessibleBridgeUtils::effectiveActionNames(a);
    const int index = c.args.at(0).toInt();
    if (index < 0 || index >= names.size()) return QVariantList{false};
    const QAccessible::Id id = QAccessible::uniqueId(a);
    const QString name = names.at(index);
    QTimer::singleShot(0, QCoreApplication::instance(), [id, name] {
      QAccessibleInterface* now = QAccessible::accessibleInterface(id);
      if (now && now->isValid() && reachable(now)) QAccessibleBridgeUtils::performEffectiveAction(now, name);
    });
    return QVariantList{true};
  }
  if (edit && c.member == QLatin1String("InsertText") && c.args.size() >= 3) {
    a->editableTextInterface()->insertText(c.args.at(0).toInt(), inserted(c.args.at(1).toString(), c.args.at(2).toInt()));
    return QVariantList{true};
  }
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
    if (const std::optional<QVariantList> reply = answeredBeforeTheBridge(message)) {
      connection.send(message.createReply(*reply));
      return true;
    }
    return bridge_->handleMessage(message, connection);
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
