// What a tester's report should say about the device.
#pragma once

namespace tools {

/// Four entries: the graphics driver, then two of what the engine can and cannot do, and the mark for "unknown".
void LogSystemInfo();

}  // namespace tools
