#pragma once

namespace wallthk {
// Registers the wall thickness data file (.wtk) with the file frame.
void registerWtkRecord();
}  // namespace wallthk
