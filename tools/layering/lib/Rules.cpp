/*
 * Parses the text of a rules file into Rules and answers the path questions asked of them.
 * ParseRules feeds a RulesReader line by line; the reader picks a handler by the first word,
 * stores what is valid and records an error for a bad line, then carries on. Order in the file
 * matters: layers come before the lines that use them, and a features folder before its allow
 * lines. Close runs last and expands the direct may-include edges into the reach table that
 * MayInclude reads.
 */
#include "tools/layering/lib/Rules.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/layering/lib/RepositoryPath.h"

namespace Tools::Layering {

namespace {

// The result is a view into the argument; text of only blanks gives an empty one.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) break;
        // The last word has no blank after it, so npos is cut to the text's size.
        const auto end = std::min(text.find_first_of(" \t", at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

bool IsName(std::string_view word) {
    // all_of is true for an empty range, hence the separate check for an empty word.
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// A folder or file path from the repository root, without a trailing '/'.
std::optional<std::string> RepositoryPath(std::string_view word) {
    while (word.size() > 1 && word.back() == '/') word.remove_suffix(1);
    // A lone "/" survives the stripping above and is refused here because it is absolute.
    if (!IsRepositoryPath(word)) return std::nullopt;
    return std::string(word);
}

// Empty for a path without a slash, which is what ends the climb in LayerOf.
std::string_view Parent(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

} // namespace

// Tries the path itself, then each parent, so the deepest listed folder wins. With "game" in layer
// 0 and "game/ui" in layer 1, "game/ui/a.h" misses on the full path, then hits "game/ui" and gives
// 1.
std::optional<std::size_t> Rules::LayerOf(std::string_view path) const {
    for (std::string_view folder = path; !folder.empty(); folder = Parent(folder)) {
        const auto found = m_folderLayer.find(folder);
        if (found != m_folderLayer.end()) return found->second;
    }
    return std::nullopt;
}

// For the root "game/Activities" (15 characters) and "game/Activities/Lobby/a.h", the slash at 15
// proves a whole-name match, so "game/Activities2" does not pass. The next slash, at 21, ends the
// result "game/Activities/Lobby". A file directly in the root has no such slash and gives an empty
// view. The result points into `path` and lives no longer than its characters.
std::string_view Rules::FeatureOf(std::size_t folder, std::string_view path) const {
    const std::string& root = m_featureFolders[folder];
    if (path.size() <= root.size() + 1 || path.compare(0, root.size(), root) != 0 || path[root.size()] != '/') return {};
    const auto slash = path.find('/', root.size() + 1);
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

// One direction only: allowing A -> B says nothing about B -> A.
bool Rules::Allows(std::string_view fromFeature, std::string_view toFeature) const {
    return m_allows.count(std::pair<std::string, std::string>(fromFeature, toFeature)) > 0;
}

// Stays outside the unnamed namespace because Rules befriends Tools::Layering::RulesReader, and
// the handlers write its private members.
struct RulesReader {
    ParsedRules parsed;
    std::map<std::string, std::size_t, std::less<>> layerIndex;
    // Direct edges by layer index, one entry for each element of m_layers. ReadMayInclude keeps
    // the graph free of cycles.
    std::vector<std::vector<std::size_t>> mayInclude;
    int line = 0;

    Rules& rules() { return parsed.rules; }
    // Tags the error with the current line. Handlers return right after it, which abandons the
    // rest of that line but not the file.
    void Fail(std::string message) { parsed.errors.push_back({line, std::move(message)}); }

    std::optional<std::size_t> Declared(std::string_view name) {
        const auto found = layerIndex.find(name);
        if (found != layerIndex.end()) return found->second;
        Fail("layer " + std::string(name) + " is used before it is declared");
        return std::nullopt;
    }

    // The layers from `from` to `to` along the may-include lines (just `from` when they are the
    // same); empty when there is no way.
    std::vector<std::size_t> Path(std::size_t from, std::size_t to) const {
        // The layer count is no valid index, so it marks a layer not reached yet.
        std::vector<std::size_t> cameFrom(mayInclude.size(), mayInclude.size());
        // A stack makes this depth-first: the way found is a real one but not necessarily the
        // shortest.
        std::vector<std::size_t> stack{from};
        // Marking the start as its own origin keeps it from being entered again.
        cameFrom[from] = from;
        while (!stack.empty()) {
            const std::size_t at = stack.back();
            stack.pop_back();
            if (at == to) {
                std::vector<std::size_t> path{to};
                while (path.back() != from) path.push_back(cameFrom[path.back()]);
                std::reverse(path.begin(), path.end());
                return path;
            }
            for (const std::size_t next : mayInclude[at]) {
                if (cameFrom[next] != mayInclude.size()) continue;
                cameFrom[next] = at;
                stack.push_back(next);
            }
        }
        return {};
    }

    void ReadLayer(const std::vector<std::string_view>& words) {
        if (words.size() < 3) return Fail("layer needs a name and at least one folder");
        const std::string name(words[1]);
        if (!IsName(name)) return Fail("bad layer name '" + name + "'");
        if (layerIndex.count(name)) return Fail("layer " + name + " is declared twice");
        // Built locally and stored only after the last check, so a bad folder leaves no
        // half-declared layer behind. Later lines that name the refused layer then fail as
        // undeclared.
        Layer layer{name, {}, line};
        const std::size_t index = rules().m_layers.size();
        for (std::size_t i = 2; i < words.size(); ++i) {
            const auto folder = RepositoryPath(words[i]);
            if (!folder) return Fail("bad folder '" + std::string(words[i]) + "'");
            const auto owner = rules().m_folderLayer.find(*folder);
            if (owner != rules().m_folderLayer.end())
                return Fail("folder " + *folder + " already belongs to layer " + rules().m_layers[owner->second].name);
            // Folders of this line are not in m_folderLayer yet, so a repeat within the line needs
            // its own check.
            if (std::find(layer.folders.begin(), layer.folders.end(), *folder) != layer.folders.end())
                return Fail("folder " + *folder + " is named twice");
            layer.folders.push_back(*folder);
        }
        // The index taken above must equal the position of the new entry in both m_layers and
        // mayInclude, so these additions belong together.
        for (const std::string& folder : layer.folders) rules().m_folderLayer.emplace(folder, index);
        layerIndex.emplace(name, index);
        rules().m_layers.push_back(std::move(layer));
        mayInclude.emplace_back();
    }

    void ReadMayInclude(std::string_view text) {
        const auto colon = text.find(':');
        const auto left = Words(text.substr(0, colon));
        if (left.size() != 1) return Fail("expected NAME: LAYER...");
        const auto from = Declared(left[0]);
        if (!from) return;
        for (const std::string_view word : Words(text.substr(colon + 1))) {
            const auto to = Declared(word);
            if (!to) return;
            // The edge would close a cycle if `to` already leads to `from`. After "core: base",
            // the line "base: core" finds the way core, base and reports "base -> core -> base". A
            // layer that names itself fails too, as its way is just itself.
            const auto back = Path(*to, *from);
            if (!back.empty()) {
                std::string cycle = rules().m_layers[*from].name;
                for (const std::size_t layer : back) cycle += " -> " + rules().m_layers[layer].name;
                return Fail("layers include each other: " + cycle);
            }
            // Layers accepted earlier on the line stay even if a later word fails. Naming a layer
            // again adds no second edge.
            auto& edges = mayInclude[*from];
            if (std::find(edges.begin(), edges.end(), *to) == edges.end()) edges.push_back(*to);
        }
    }

    void ReadFeatures(const std::vector<std::string_view>& words) {
        if (words.size() < 2) return Fail("features needs at least one folder");
        auto& folders = rules().m_featureFolders;
        for (std::size_t i = 1; i < words.size(); ++i) {
            const auto folder = RepositoryPath(words[i]);
            if (!folder) return Fail("bad folder '" + std::string(words[i]) + "'");
            if (std::find(folders.begin(), folders.end(), *folder) != folders.end())
                return Fail("features folder " + *folder + " is named twice");
            // Stored at once, so a folder repeated on the same line is caught by the search above,
            // and folders before a bad one stay.
            folders.push_back(*folder);
        }
    }

    void ReadAllow(const std::vector<std::string_view>& words) {
        if (words.size() != 4 || words[2] != "->") return Fail("expected allow FEATURE -> FEATURE");
        const auto from = RepositoryPath(words[1]);
        const auto to = RepositoryPath(words[3]);
        if (!from || !to) return Fail("bad folder in allow");
        const auto& folders = rules().m_featureFolders;
        // Both must be direct children of the same declared folder. With "game/Activities"
        // declared, "game/Activities/Lobby" and "game/Activities/Shop" pass, while
        // "game/Activities/Lobby/ui" has another parent and fails.
        const bool siblings = *from != *to && Parent(*from) == Parent(*to) &&
                              std::find(folders.begin(), folders.end(), Parent(*from)) != folders.end();
        if (!siblings) return Fail("allow names no two features of one declared features folder");
        if (!rules().m_allows.emplace(*from, *to).second) return Fail("allow " + *from + " -> " + *to + " is named twice");
    }

    void ReadException(std::string_view rest) {
        // The first colon ends the paths; later ones belong to the reason, so "a.cpp -> b.h : see:
        // x" keeps "see: x".
        const auto colon = rest.find(':');
        if (colon == std::string_view::npos || Trim(rest.substr(colon + 1)).empty())
            return Fail("exception without a reason");
        const auto words = Words(rest.substr(0, colon));
        if (words.size() != 3 || words[1] != "->") return Fail("expected exception FILE -> INCLUDED : REASON");
        const auto file = RepositoryPath(words[0]);
        const auto included = RepositoryPath(words[2]);
        if (!file || !included) return Fail("bad path in exception");
        auto& exceptions = rules().m_exceptions;
        const bool twice = std::any_of(exceptions.begin(), exceptions.end(), [&](const IncludeException& kept) {
            return kept.file == *file && kept.included == *included;
        });
        if (twice) return Fail("exception " + *file + " -> " + *included + " is named twice");
        exceptions.push_back({*file, *included, std::string(Trim(rest.substr(colon + 1))), line});
    }

    void ReadLine(std::string_view text) {
        // Files are read in binary, so a CRLF ending leaves its '\r' here, and Trim removes only
        // spaces and tabs.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        text = Trim(text);
        if (text.empty() || text.front() == '#') return;
        const auto words = Words(text);
        // Safe to index: the text is not blank, so there is a first word.
        const std::string_view keyword = words[0];
        if (keyword == "layer") return ReadLayer(words);
        if (keyword == "features") return ReadFeatures(words);
        if (keyword == "allow") return ReadAllow(words);
        if (keyword == "exception") return ReadException(text.substr(keyword.size()));
        // Tested after the keywords, because an exception line holds a colon as well.
        if (text.find(':') != std::string_view::npos) return ReadMayInclude(text);
        Fail("unknown keyword '" + std::string(keyword) + "'");
    }

    // Follows the edges from each layer and marks what it meets. With ui -> core and core -> base,
    // ui reaches both core and base. A layer does not mark itself; MayInclude covers that case by
    // comparing the indexes.
    void Close() {
        const std::size_t count = mayInclude.size();
        rules().m_reach.assign(count, std::vector<bool>(count, false));
        for (std::size_t from = 0; from < count; ++from) {
            std::vector<std::size_t> stack = mayInclude[from];
            while (!stack.empty()) {
                const std::size_t at = stack.back();
                stack.pop_back();
                // Two ways may lead to one layer; skipping the second visit avoids repeating the
                // work beneath it.
                if (rules().m_reach[from][at]) continue;
                rules().m_reach[from][at] = true;
                stack.insert(stack.end(), mayInclude[at].begin(), mayInclude[at].end());
            }
        }
    }
};

ParsedRules ParseRules(std::string_view text) {
    RulesReader reader;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = std::min(text.find('\n', at), text.size());
        // Counted before reading and for blank lines too, so errors carry 1-based line numbers.
        ++reader.line;
        reader.ReadLine(text.substr(at, end - at));
        at = end + 1;
    }
    // Runs even after errors, so the table has a row for each accepted layer and MayInclude can
    // index it.
    reader.Close();
    return std::move(reader.parsed);
}

ParsedRules ReadRules(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ParsedRules unreadable;
        unreadable.errors.push_back({0, "cannot read " + file.string()});
        return unreadable;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string lasts until ParseRules returns; the result holds its own strings, not
    // views into it.
    return ParseRules(text.str());
}

} // namespace Tools::Layering
