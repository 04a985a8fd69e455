#pragma once

namespace app {
// Shows the start-up window; the event loop then runs the program.
void startProgram();
}
