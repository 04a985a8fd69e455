/*
 * Reaches the main menu by window and object name to read or write its labels and free its
 * buttons; nothing happens while no menu is loaded.
 */
#include "tables/pipedata/menulink.h"

#include <QLabel>
#include <QMetaObject>

#include "kit/ui/forms.h"
#include "kit/val.h"

namespace menulink {
namespace {
kit::Form* menu() { return kit::Forms::find(QStringLiteral("formmain")); }
}  // namespace

QString mailbox(const char* name) {
  kit::Form* m = menu();
  if (!m) return {};
  auto* l = m->findChild<QLabel*>(QString::fromLatin1(name));
  // A menu that lacks the label stops a debug build here; a release build returns an empty string.
  Q_ASSERT(l);
  return l ? l->text() : QString();
}

void setMailbox(const char* name, const QString& text) {
  kit::Form* m = menu();
  if (!m) return;
  auto* l = m->findChild<QLabel*>(QString::fromLatin1(name));
  Q_ASSERT(l);
  if (l) l->setText(text);
}

void centre(double& x, double& y) {
  x = kit::Val(mailbox("horcentre"));
  y = kit::Val(mailbox("vertcentre"));
}

void freeAllButtons() {
  if (kit::Form* m = menu()) QMetaObject::invokeMethod(m, "freeallbuttons", Qt::DirectConnection);
}

}  // namespace menulink
