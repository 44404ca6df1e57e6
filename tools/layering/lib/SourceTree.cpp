/*
 * Finds the source files under given folders and lists the quoted includes that lead to files of
 * the repository. Scan first collects and sorts the paths, then reads the files one at a time
 * through ReadIncludes, a line scanner rather than a preprocessor, so includes under any #if
 * count. Include paths are resolved from the root alone; those that name no file there are
 * dropped.
 */
#include "tools/layering/lib/SourceTree.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "tools/layering/lib/RepositoryPath.h"

namespace Tools::Layering {

namespace {

std::string_view SkipBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// substr clamps to the text's length, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The path of a quoted include on one line; empty when the line holds none.
std::string_view QuotedInclude(std::string_view line) {
    line = SkipBlanks(line);
    if (!StartsWith(line, "#")) return {};
    line = SkipBlanks(line.substr(1));
    if (!StartsWith(line, "include")) return {};
    line = line.substr(7);
    // The word must end here, so "#include_next" is refused, while #include"a.h" without a blank
    // passes.
    if (!line.empty() && line.front() != ' ' && line.front() != '\t' && line.front() != '"') return {};
    line = SkipBlanks(line);
    if (!StartsWith(line, "\"")) return {};
    const auto close = line.find('"', 1);
    return close == std::string_view::npos ? std::string_view{} : line.substr(1, close - 1);
}

bool IsSource(const std::filesystem::path& file) {
    const auto extension = file.extension();
    return extension == ".h" || extension == ".cpp" || extension == ".hpp";
}

bool ReadWhole(const std::filesystem::path& file, std::string& text) {
    // fclose runs on each way out; unique_ptr does not call it when fopen gave null.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return false;
    text.clear();
    char buffer[1 << 16];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) text.append(buffer, read);
    return true;
}

} // namespace

std::vector<Include> ReadIncludes(std::string_view text) {
    std::vector<Include> includes;
    bool inBlock = false;
    int number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before the comment handling, whose early continues would otherwise shift the
        // numbers of later includes.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (inBlock) {
            const auto close = line.find("*/");
            if (close == std::string_view::npos) continue;
            inBlock = false;
            // What follows the closing mark is still examined, so an include behind a comment on
            // the same line is found.
            line = line.substr(close + 2);
        }
        line = SkipBlanks(line);
        if (StartsWith(line, "/*")) {
            const auto close = line.find("*/", 2);
            if (close == std::string_view::npos) {
                inBlock = true;
                continue;
            }
            line = line.substr(close + 2);
        }
        const std::string_view path = QuotedInclude(line);
        if (!path.empty()) includes.push_back({number, std::string(path)});
    }
    return includes;
}

SourceTree SourceTree::Scan(const std::filesystem::path& root, const std::vector<std::string>& folders) {
    SourceTree tree;
    for (const std::string& folder : folders) {
        const std::filesystem::path top = root / folder;
        std::error_code error;
        // A folder that is missing contributes nothing and is no error.
        if (!std::filesystem::is_directory(top, error)) continue;
        const std::string prefix = top.generic_string() + "/";
        for (auto entry = std::filesystem::recursive_directory_iterator(
                 top, std::filesystem::directory_options::skip_permission_denied, error);
             !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
            if (!entry->is_regular_file(error) || !IsSource(entry->path())) continue;
            // Turns the path back into one from the root. With root "/r" and folder "game" the
            // prefix "/r/game/" is cut, so "/r/game/ui/a.h" becomes "game/ui/a.h".
            tree.files.push_back({folder + "/" + entry->path().generic_string().substr(prefix.size()), {}});
        }
    }
    // Directory order is unspecified; sorting makes results repeatable and settles which include
    // Check meets first for a feature pair.
    std::sort(tree.files.begin(), tree.files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });

    // Views into the paths in tree.files, so it is filled after the sort, and files must not be
    // added, moved or renamed below.
    std::unordered_set<std::string_view> scanned;
    for (const SourceFile& file : tree.files) scanned.insert(file.path);
    // Remembers both answers for paths outside the scan, so a header included often costs one disk
    // lookup.
    std::unordered_map<std::string, bool> isOtherFile;
    const auto inRepository = [&](const std::string& path) {
        if (scanned.count(path)) return true;
        const auto known = isOtherFile.find(path);
        if (known != isOtherFile.end()) return known->second;
        std::error_code error;
        // The form is checked first, so a path such as "../a.h" is never looked up on disk.
        const bool exists = IsRepositoryPath(path) && std::filesystem::is_regular_file(root / path, error);
        isOtherFile.emplace(path, exists);
        return exists;
    };
    std::string text;
    for (SourceFile& file : tree.files) {
        // A file that cannot be opened stays in the tree without includes. The buffer `text` is
        // reused from file to file.
        if (!ReadWhole(root / file.path, text)) continue;
        for (Include& include : ReadIncludes(text))
            if (inRepository(include.path)) file.includes.push_back(std::move(include));
    }
    return tree;
}

// Keeps only the folders that exist under the root, in the order listed here.
std::vector<std::string> DefaultFolders(const std::filesystem::path& root) {
    std::vector<std::string> folders;
    for (const char* folder : {"engine", "packages", "game", "editor"}) {
        std::error_code error;
        if (std::filesystem::is_directory(root / folder, error)) folders.push_back(folder);
    }
    return folders;
}

} // namespace Tools::Layering
