#pragma once

#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace Hexgame::Testing {

// hexgame as its own process in the window of the X server of DISPLAY (dummy audio, the
// software renderer), its standard output and error in one file; Stop() ends it as the
// desktop would (SIGTERM, then up to 10 s).
struct WindowedGame : ChildProcess {
    // Starts `executable` with `arguments`; false when the process cannot be made.
    bool Start(const std::string& executable, const std::vector<std::string>& arguments, const std::string& output) {
        ChildOptions options;
        options.set = {"SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"};
        options.outputFile = output;
        return ChildProcess::Start(executable, arguments, options);
    }
};

} // namespace Hexgame::Testing
