#pragma once

namespace spans {
// The "spn" data file of spanchart.
void registerSpnRecord();
}  // namespace spans
