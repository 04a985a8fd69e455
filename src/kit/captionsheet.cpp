/*
 * Writers create a window's label entry on first use, while readers use const lookups that add
 * nothing, so asking for an unknown caption leaves the sheet unchanged.
 */
#include "kit/captionsheet.h"

#include "kit/val.h"

namespace kit {

void CaptionSheet::set(const QString& window, const QString& label, const QString& text) {
  Caption& c = at(window, label);
  // Tells a text set to empty from an entry made only by a colour or position.
  c.hasText = true;
  c.text = text;
}

void CaptionSheet::hide(const QString& window, std::initializer_list<const char*> labels) {
  for (const char* l : labels) hide(window, QString::fromLatin1(l));
}

const Caption* CaptionSheet::find(const QString& window, const QString& label) const {
  auto w = w_.constFind(window);
  if (w == w_.constEnd()) return nullptr;
  auto it = w->constFind(label);
  // Points into the map's own storage, so it must not be kept past a later write or clear().
  return it == w->constEnd() ? nullptr : &*it;
}

QString CaptionSheet::text(const QString& window, const QString& label) const {
  const Caption* c = find(window, label);
  return c ? c->text : QString();
}

double CaptionSheet::val(const QString& window, const QString& label) const {
  return kit::Val(text(window, label));
}

// Also true for an entry made by hide() or color() alone, with no text.
bool CaptionSheet::has(const QString& window, const QString& label) const {
  return find(window, label) != nullptr;
}

int CaptionSheet::colorOf(const QString& window, const QString& label) const {
  const Caption* c = find(window, label);
  return c ? c->color : -1;
}

int CaptionSheet::visibleOf(const QString& window, const QString& label) const {
  const Caption* c = find(window, label);
  return c ? c->visible : -1;
}

const CaptionSheet::Labels& CaptionSheet::window(const QString& window) const {
  // Static, so the reference returned for an unknown window outlives the call.
  static const Labels kEmpty;
  auto w = w_.constFind(window);
  return w == w_.constEnd() ? kEmpty : *w;
}

}  // namespace kit
