#pragma once

namespace acoustic {
// The acoustic fatigue data file (.afp), through the record frame.
void registerAfpRecord();
}  // namespace acoustic
