#pragma once
// The program as a screen reader walks it from the application: its windows
// that show, and nothing else. Qt listed every top-level window that had a
// native window, hidden or not, so a results window hidden or parked for
// loading again (Form::keepForLoadingAgain) stayed among the program's
// windows holding the closed run's values, and Orca, finding the window
// under the pointer or the one it was told of, asked each of them and
// everything in it. A hidden window is still answered where a reader names
// it by the path it was given while it showed (its index among the
// program's windows -1), and is listed again as it shows.

namespace kit {

// Gives the application's object the above; every window runs it as it is
// made. An object of the application made before (the bus bridge makes one
// as it starts) is replaced.
void describeShownWindowsToScreenReaders();

}  // namespace kit
