#pragma once

namespace clamp {

// The clamp connector data file (.clm): 50 values on 10 lines.
void registerClmRecord();

}  // namespace clamp
