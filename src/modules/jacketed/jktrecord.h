#pragma once

namespace jacketed {

// The jacketed pipe data file (.jkt): 42 values on 8 lines.
void registerJktRecord();

}  // namespace jacketed
