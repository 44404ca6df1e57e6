// A fake level-layout service on 127.0.0.1 for using the level editor by hand:
//   fake_level_layout_service [--token TOKEN] [--https]
// accepts the user token TOKEN (else $HEXGAME_LEVEL_LAYOUT_USER_TOKEN), prints its base URL
// and serves until standard input closes or a line "quit" arrives.

#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/fakes/levellayouts/FakeLevelLayoutService.h"

int main(int argc, char** argv) {
    std::string token;
    if (const char* variable = std::getenv("HEXGAME_LEVEL_LAYOUT_USER_TOKEN")) token = variable;
    bool https = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--https") {
            https = true;
        } else if (argument == "--token" && i + 1 < argc) {
            token = argv[++i];
        } else if (argument == "--help" || argument == "-h") {
            std::cout << "usage: fake_level_layout_service [--token TOKEN] [--https]\n"
                         "  the accepted user token: --token, else $HEXGAME_LEVEL_LAYOUT_USER_TOKEN\n";
            return 0;
        } else {
            std::cerr << "fake_level_layout_service: unknown argument '" << argument << "'\n";
            return 2;
        }
    }
    if (token.empty()) {
        std::cerr << "fake_level_layout_service: no user token (--token or HEXGAME_LEVEL_LAYOUT_USER_TOKEN)\n";
        return 2;
    }
    try {
        Fakes::FakeLevelLayoutService service(token, Fakes::FakeServer::Options{.https = https});
        service.Start();
        std::cout << service.BaseUrl() << std::endl;
        for (std::string line; std::getline(std::cin, line);)
            if (line == "quit") break;
        service.Stop();
    } catch (const std::exception& error) {
        std::cerr << "fake_level_layout_service: " << error.what() << "\n";
        return 2;
    }
    return 0;
}
