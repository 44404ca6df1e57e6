#include <iostream>
#include <string>
#include <vector>

#include "tools/progress_sim/lib/ProgressSim.h"

// progress_sim --data-dir DIR --now TIME --script FILE [--seed N]: the script's steps on the
// win streak and the weekly quests over the profile in DIR (tools/progress_sim/lib/ProgressSim.h).
// Exit status: 0 done, 1 the profile not written, 2 bad arguments or script.
int main(int argc, char** argv) {
    return ProgressSim::Main(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
