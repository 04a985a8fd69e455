// Window factories of this area, registered by name so that lower areas
// (the main menu, the file manager) can load them without depending on them.
#include "kit/ui/forms.h"

void registerQuickcalcWindows() {}
