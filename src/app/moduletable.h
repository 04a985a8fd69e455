#pragma once
#include <vector>

namespace app {

// One module row of the main menu.
struct ModuleRow {
  enum class Column { Left, Right, Rotating };  // Frame1, Frame2, Framerotate
  enum class Order { First, Last };  // currentprog written before the load or after the show
  const char* button;      // picture button (code button in the rotating sub-menu)
  const char* caption;     // the code button's caption; nullptr for a picture button
  const char* titleLabel;
  const char* titleText;
  const char* descLabel;   // nullptr when the row has none
  const char* descText;
  const char* window;      // nullptr: the row opens the rotating-equipment sub-menu
  const char* title;       // written into currentprog
  Order order;
  Column column;
  const char* source;      // written into the compressor window's source label
  bool asksQuit;           // the module asks the quit question when it is closed
  bool hidden;             // the EN 1591 row: built, never shown
};

// Top to bottom within each column.
const std::vector<ModuleRow>& moduleRows();
const ModuleRow* findModuleRow(const char* button);

}  // namespace app
