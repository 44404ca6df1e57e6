/*
 * Packs a folder into a bundle file with a manifest beside it, or lists the assets of a bundle.
 * Both packing forms are brought to the same two arguments first and differ only in how the
 * manifest bytes are made. Wrong usage gives exit status 2, and a failure while working gives 1.
 */
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/Io/AtomicFile.h"
#include "tools/bundlepack/BundlePack.h"

// bundlepack FOLDER OUTPUT   packs the folder's bundle.json into the bundle file OUTPUT, and
//                            its manifest bundle into OUTPUT.manifest
// bundlepack --text-manifest FOLDER OUTPUT
//                            the same with a text manifest (CRC and hash lines) at OUTPUT.manifest
// bundlepack --list FILE     prints the bundle's asset names, one a line
int main(int argc, char** argv) {
    const auto usage = [] {
        std::fprintf(stderr, "usage: bundlepack [--text-manifest] FOLDER OUTPUT | bundlepack --list FILE\n");
        return 2;
    };
    // The flag counts only with exactly two arguments after it. Shifting argv by one then puts
    // FOLDER at argv[1] and OUTPUT at argv[2], as in the form without the flag.
    const bool textManifest = argc == 4 && std::string_view(argv[1]) == "--text-manifest";
    if (textManifest) {
        ++argv;
        --argc;
    }
    if (argc != 3) return usage();
    std::string error;
    // "--list FILE" has the same count as "FOLDER OUTPUT", so it must be told apart before packing
    // starts.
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
    const auto write = [](const std::string& path, const std::vector<std::uint8_t>& bytes) {
        const Engine::FileWriteResult written =
            Engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!written) std::fprintf(stderr, "bundlepack: cannot write %s\n", path.c_str());
        return written.ok;
    };
    // Serialized once: the manifest is computed from the same bytes that are written below.
    const auto bytes = file->Serialize();
    std::vector<std::uint8_t> manifest;
    // The manifest is made before either file is written, so a failure here leaves the disk
    // untouched.
    try {
        if (textManifest) {
            const std::string text = Tools::BundlePack::TextManifestFor(*file, bytes);
            manifest.assign(text.begin(), text.end());
        } else {
            manifest = Tools::BundlePack::ManifestFor(*file, bytes).Serialize();
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bundlepack: no manifest for %s: %s\n", argv[2], failure.what());
        return 1;
    }
    // The bundle goes first, and the manifest is not written if that fails.
    if (!write(argv[2], bytes) || !write(std::string(argv[2]) + ".manifest", manifest)) return 1;
    std::printf("%s: %zu assets, %zu bytes (and %s.manifest)\n", argv[2], file->entries.size(), bytes.size(), argv[2]);
    return 0;
}
