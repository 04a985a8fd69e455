#pragma once
// The module's data-file records, registered through its manifest.
namespace shoeheat_wind {
void registerWndRecord();  // .wnd, the wind load window
void registerShoRecord();  // .sho, the pipe shoe window
}  // namespace shoeheat_wind
