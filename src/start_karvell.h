#pragma once

// The program's start, after the QApplication exists: its name, closing the
// last window ends it, every window registered, the start-up window shown.
// main() runs it, and so does the start-up benchmark, so both time the same code.
void startKarvell();
