// A fake live-operations service on 127.0.0.1 for running the game and tools by hand:
//   fake_liveops_server [world.json] [--https] [--files DIR]
// prints its base URL and serves until standard input closes or a line "quit" arrives. With
// --files it also serves DIR on a file host whose base URL replaces "{files}" in the world's
// texts (printed to standard error).

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/fakes/fileserver/FakeFileServer.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

int main(int argc, char** argv) {
    std::string worldPath;
    std::optional<std::string> filesFolder;
    bool https = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--https") {
            https = true;
        } else if (argument == "--files") {
            if (i + 1 >= argc) {
                std::cerr << "fake_liveops_server: --files needs a folder\n";
                return 2;
            }
            filesFolder = argv[++i];
        } else if (argument == "--help" || argument == "-h") {
            std::cout << "usage: fake_liveops_server [world.json] [--https] [--files DIR]\n";
            return 0;
        } else {
            worldPath = argument;
        }
    }
    try {
        const Fakes::FakeServer::Options options{.https = https};
        std::unique_ptr<Fakes::FakeFileServer> files;
        if (filesFolder) {
            files = std::make_unique<Fakes::FakeFileServer>(*filesFolder, options);
            files->Start();
        }
        Fakes::FakeLiveOpsServer server(options);
        if (!worldPath.empty()) {
            std::ifstream file(worldPath);
            if (!file) {
                std::cerr << "fake_liveops_server: cannot read " << worldPath << "\n";
                return 2;
            }
            nlohmann::ordered_json world = nlohmann::ordered_json::parse(file, nullptr, false);
            if (world.is_discarded()) {
                std::cerr << "fake_liveops_server: " << worldPath << " is not JSON\n";
                return 2;
            }
            if (files) world = Fakes::FakeLiveOpsServer::WithFilesBase(std::move(world), files->BaseUrl());
            server.LoadWorld(world);
        }
        server.Start();
        if (files) std::cerr << "files: " << files->BaseUrl() << std::endl;
        std::cout << server.BaseUrl() << std::endl;
        for (std::string line; std::getline(std::cin, line);)
            if (line == "quit") break;
        server.Stop();
        if (files) files->Stop();
    } catch (const std::exception& error) {
        std::cerr << "fake_liveops_server: " << error.what() << "\n";
        return 2;
    }
    return 0;
}
