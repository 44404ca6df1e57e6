// A fake game server on 127.0.0.1 for running the game and tools by hand:
//   fake_game_server [script.json] [--https]
// prints its base URL and serves until standard input closes or a line "quit" arrives.

#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/fakes/gameserver/FakeGameServer.h"

// Exit status is 0 after a normal end or --help, and 2 when the script can't be read or parsed or
// an exception arrives.
int main(int argc, char** argv) {
    std::string scriptPath;
    bool https = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--https") {
            https = true;
        } else if (argument == "--help" || argument == "-h") {
            std::cout << "usage: fake_game_server [script.json] [--https]\n";
            return 0;
        } else {
            // Any other argument is taken as the script's path; the last one given wins.
            scriptPath = argument;
        }
    }
    try {
        Fakes::FakeGameServer server(Fakes::FakeServer::Options{.https = https});
        if (!scriptPath.empty()) {
            std::ifstream file(scriptPath);
            if (!file) {
                std::cerr << "fake_game_server: cannot read " << scriptPath << "\n";
                return 2;
            }
            // With exceptions turned off, bad JSON comes back as a discarded value, so the message
            // below can name the file.
            const nlohmann::json script = nlohmann::json::parse(file, nullptr, false);
            if (script.is_discarded()) {
                std::cerr << "fake_game_server: " << scriptPath << " is not JSON\n";
                return 2;
            }
            // Loaded before Start, so the first request already meets the script.
            server.LoadScript(script);
        }
        server.Start();
        // endl flushes, so a program reading this through a pipe gets the address while the server
        // keeps running.
        std::cout << server.BaseUrl() << std::endl;
        for (std::string line; std::getline(std::cin, line);)
            if (line == "quit") break;
        server.Stop();
    } catch (const std::exception& error) {
        std::cerr << "fake_game_server: " << error.what() << "\n";
        return 2;
    }
    return 0;
}
