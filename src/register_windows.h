#pragma once

// Registers the window factories of every area with the window registry.
// Called once by main() and by the test main().
void registerAllWindows();
