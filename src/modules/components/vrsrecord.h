#pragma once
namespace components {
// The pressure component data file (.vrs) through the record frame.
void registerVrsRecord();
}  // namespace components
