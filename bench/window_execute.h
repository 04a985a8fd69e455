#pragma once
// BM_WindowExecute/<window> for each module window with an Execute, found
// once the windows are registered.
void registerWindowExecuteBenchmarks();
