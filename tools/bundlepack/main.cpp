#include <cstdio>
#include <string>
#include <string_view>

#include "engine/Io/AtomicFile.h"
#include "tools/bundlepack/BundlePack.h"

// bundlepack FOLDER OUTPUT   packs the folder's bundle.json into the bundle file OUTPUT
// bundlepack --list FILE     prints the bundle's asset names, one a line
int main(int argc, char** argv) {
    const auto usage = [] {
        std::fprintf(stderr, "usage: bundlepack FOLDER OUTPUT | bundlepack --list FILE\n");
        return 2;
    };
    if (argc != 3) return usage();
    std::string error;
    if (std::string_view(argv[1]) == "--list") {
        const auto names = Tools::BundlePack::List(argv[2], error);
        if (!names) {
            std::fprintf(stderr, "bundlepack: %s\n", error.c_str());
            return 1;
        }
        for (const std::string& name : *names) std::printf("%s\n", name.c_str());
        return 0;
    }
    const auto file = Tools::BundlePack::Pack(argv[1], error);
    if (!file) {
        std::fprintf(stderr, "bundlepack: %s\n", error.c_str());
        return 1;
    }
    const auto bytes = file->Serialize();
    const Engine::FileWriteResult written =
        Engine::AtomicFile::Write(argv[2], std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!written) {
        std::fprintf(stderr, "bundlepack: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: %zu assets, %zu bytes\n", argv[2], file->entries.size(), bytes.size());
    return 0;
}
