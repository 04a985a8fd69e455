#pragma once
// Twips to pixels for the windows of this area that size themselves in code.
#include "kit/twips.h"

namespace stdtables {

inline int px(double t) { return kit::twipsToPixelsX(t); }
inline int py(double t) { return kit::twipsToPixelsY(t); }

}  // namespace stdtables
