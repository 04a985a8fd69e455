#pragma once
namespace supports {
// The pipe support data file (.spt): 37 values on 3 lines.
void registerSptRecord();
}  // namespace supports
