// builtin_levels <level files folder> <resources folder>
//
// Makes the built-in chapter set and its packs from the three level files of the first folder
// ("LevelsConfiguration.json", "LevelsOrderConfiguration.json", "ChaptersConfiguration.json")
// and writes them to <resources folder>/BuiltInLevels/: "config.json" and one "pack_<n>.txt"
// per chapter (older pack files there are removed). Exit status 0 on success, 1 with a message
// on standard error otherwise.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/Io/AtomicFile.h"
#include "game/Sources/Runtime/Configuration/Chapters/BuiltInChapterSet.h"

namespace {

namespace fs = std::filesystem;
using namespace Client::Runtime;

// Turns a failed read into an exception, adding the reason only if there is one. The content is a
// member of the result, so it needs the explicit move to avoid a copy.
std::string ReadFile(const fs::path& path) {
    Engine::FileReadResult read = Engine::AtomicFile::Read(path);
    if (!read) throw std::runtime_error("cannot read " + path.string() + (read.error.empty() ? "" : ": " + read.error));
    return std::move(read.content);
}

// Unwraps a parsed configuration, or throws with the path of the file that didn't parse, since an
// empty optional carries no reason.
template <typename T>
T Require(std::optional<T> value, const fs::path& path) {
    if (!value) throw std::runtime_error(path.string() + " is no valid level file");
    return std::move(*value);
}

void Write(const fs::path& path, const std::string& text) {
    const Engine::FileWriteResult written = Engine::AtomicFile::Write(path, text);
    if (!written) throw std::runtime_error("cannot write " + path.string() + ": " + written.error);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <level files folder> <resources folder>\n", argv[0]);
        return 1;
    }
    try {
        const fs::path input = argv[1];
        const fs::path levelsPath = input / "LevelsConfiguration.json";
        const fs::path orderPath = input / std::string(LevelsOrderConfiguration::FileName);
        const fs::path chaptersPath = input / std::string(ChaptersConfiguration::FileName);
        // All three files are read and checked, and the set is made in memory, before the output
        // folder is touched. Bad input therefore leaves an earlier result as it was.
        const LevelsConfiguration levels = Require(LevelsConfiguration::Create(ReadFile(levelsPath)), levelsPath);
        const LevelsOrderConfiguration order = Require(LevelsOrderConfiguration::Parse(ReadFile(orderPath)), orderPath);
        const ChaptersConfiguration chapters = Require(ChaptersConfiguration::Parse(ReadFile(chaptersPath)), chaptersPath);
        const BuiltInChapterSet set = BuiltInChapterSet::Make(levels, order, chapters);

        const fs::path output = fs::path(argv[2]) / std::string(BuiltInChapterSet::Folder);
        fs::create_directories(output);
        // Names written in this run, kept so that the clean-up below can tell them from packs of
        // an earlier run.
        std::set<std::string> written;
        for (const auto& pack : set.packs) {
            Write(output / pack.first, pack.second);
            written.insert(pack.first);
        }
        // Written after the packs: if one of them can't be written, the exception comes first and
        // the old config.json stays.
        Write(output / "config.json", set.config);
        for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
            const std::string name = entry.path().filename().string();
            // The rfind call with position 0 tests for a prefix. Only "pack_*.txt" names that this
            // run didn't write are removed, so config.json and other files stay. If an earlier run
            // left five packs and this one wrote three of the same names, the other two go.
            if (name.rfind("pack_", 0) == 0 && entry.path().extension() == ".txt" && written.count(name) == 0)
                fs::remove(entry.path());
        }
        std::printf("%zu packs and config.json written to %s\n", set.packs.size(), output.string().c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "builtin_levels: %s\n", error.what());
        return 1;
    }
}
