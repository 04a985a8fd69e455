#include "app/startup.h"

namespace app {
void startProgram() {}
}
