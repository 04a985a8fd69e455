#include "flange/calc/flangecaptionscalc.h"

#include "kit/val.h"

namespace flange {

void CaptionSheet::set(Win w, const QString& label, const QString& text) {
  Caption& c = at(w, label);
  c.hasText = true;
  c.text = text;
}

void CaptionSheet::hide(Win w, std::initializer_list<const char*> labels) {
  for (const char* l : labels) hide(w, QString::fromLatin1(l));
}

QString CaptionSheet::text(Win w, const QString& label) const {
  auto it = w_[int(w)].constFind(label);
  return it == w_[int(w)].constEnd() ? QString() : it->text;
}

double CaptionSheet::val(Win w, const QString& label) const { return kit::Val(text(w, label)); }

int CaptionSheet::colorOf(Win w, const QString& label) const {
  auto it = w_[int(w)].constFind(label);
  return it == w_[int(w)].constEnd() ? -1 : it->color;
}

int CaptionSheet::visibleOf(Win w, const QString& label) const {
  auto it = w_[int(w)].constFind(label);
  return it == w_[int(w)].constEnd() ? -1 : it->visible;
}

}  // namespace flange
