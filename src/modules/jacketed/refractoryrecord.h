#pragma once

namespace jacketed {

// The refractory lining data file (.rfr): 20 values on 4 lines.
void registerRefractoryRecord();

}  // namespace jacketed
