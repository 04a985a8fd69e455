#pragma once

namespace flange {
// Registers the record of the flange data file (module code "flg").
void registerFlgRecord();
}  // namespace flange
