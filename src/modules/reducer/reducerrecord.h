#pragma once
namespace reducer {
// The conical reducer data file (.lcr) through the record frame.
void registerLcrRecord();
}  // namespace reducer
