// The developer tools, as the module takes them in.
#pragma once

namespace tools {

void RegisterToolTypes();
/// From then on the start scenes and the matches of the "test" profile have their consoles and the test panel.
void ConnectTools();

}  // namespace tools
