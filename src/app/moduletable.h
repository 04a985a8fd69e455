#pragma once
#include <vector>

namespace app {

// One module row of the main menu, given by the module's manifest.
struct ModuleRow {
  enum class Column { Left, Right, Rotating };  // Frame1, Frame2, Framerotate
  enum class Order { First, Last };  // currentprog written before the load or after the show
  Column column = Column::Left;
  int position = 0;                 // top to bottom within the column
  const char* button = nullptr;     // picture button (code button in the rotating sub-menu)
  const char* caption = nullptr;    // the code button's caption; nullptr for a picture button
  const char* titleLabel = nullptr;
  const char* titleText = nullptr;
  const char* descLabel = nullptr;  // nullptr when the row has none
  const char* descText = nullptr;
  const char* window = nullptr;     // nullptr: the row opens the rotating-equipment sub-menu
  const char* title = nullptr;      // written into currentprog
  Order order = Order::First;
  const char* source = nullptr;     // written into the compressor window's source label
  bool asksQuit = true;             // the module asks the quit question when it is closed
  bool hidden = false;              // the EN 1591 row: built, never shown
};

// Every manifest's rows, by column, top to bottom within each column.
const std::vector<ModuleRow>& moduleRows();
const ModuleRow* findModuleRow(const char* button);

}  // namespace app
