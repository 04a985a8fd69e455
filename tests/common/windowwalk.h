#pragma once
// The walks over every window the checks of what a screen reader is given
// make: the module windows of every manifest and the program's own windows.
#include <functional>

namespace kit {
class Form;
}

namespace testkit {

// Every module window in manifest order, each shown as it opens with its
// module's earlier windows still loaded (a companion window takes its data
// from its module's window) and the event loop run; `look` runs with it on
// view, then it is hidden. A module's windows are unloaded after its last.
// `opening`, where given, runs before each module's first window is loaded,
// with that window's name (to set what it opens with: the unit system).
void walkModuleWindows(const std::function<void(kit::Form*)>& look,
                       const std::function<void(const char* first)>& opening = {});

// Each of the program's own windows that no module lists (the main menu, the
// file manager, the set-up, print and message windows, the calculator and
// help), shown alone; returns how many were walked.
int walkOwnWindows(const std::function<void(kit::Form*)>& look);

}  // namespace testkit
