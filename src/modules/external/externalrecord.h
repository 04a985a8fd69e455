#pragma once
// The external pressure data file (.exp): 44 values on 2 lines, 43 read back.
namespace external {
void registerExpRecord();
}
