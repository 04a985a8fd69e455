#include "modules/shoeheat_wind/windowparts.h"
#include "kit/ui/accessible.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/entrycheck.h"
#include "kit/ui/lasttyped.h"

namespace shoeheat_wind {

void pictureButton(QPushButton* b, QStyle::StandardPixmap icon, const char* name) {
  b->setIcon(b->style()->standardIcon(icon));
  b->setIconSize(QSize(24, 24));
  kit::setAccessibleWords(b, QString::fromLatin1(name));
  b->setToolTip(QString::fromLatin1(name));
}

void checkOnChange(QWidget* owner, std::initializer_list<QLineEdit*> fields, const std::function<void()>& kill) {
  for (QLineEdit* f : fields)
    QObject::connect(f, &QLineEdit::textChanged, owner, [f, kill] {
      kill();
      app::checknumber(f);
    });
  kit::watchTyping(owner, QList<QLineEdit*>(fields));
}

}  // namespace shoeheat_wind
