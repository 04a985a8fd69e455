#pragma once

namespace trunnion {

// The trunnion data file (.ytr): 69 values on 10 lines.
void registerTrunnionRecord();

}  // namespace trunnion
