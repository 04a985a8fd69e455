/*
 * Gets the v4starter form and shows it without blocking.
 */
#include "app/startup.h"

#include "app/v4starter.h"

namespace app {
void startProgram() { kit::form<v4starter>()->show(); }
}  // namespace app
