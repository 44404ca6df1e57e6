#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tools::Layering {

// A named set of folders (paths from the repository root).
struct Layer {
    std::string name;
    std::vector<std::string> folders;
    int line = 0;
};

// An include the layers forbid, kept for its reason.
struct IncludeException {
    std::string file;
    std::string included;
    std::string reason;
    int line = 0;
};

// A line of the rules file that cannot be read, with why.
struct RulesError {
    int line = 0;
    std::string message;
};

// The layers, what each may include, the features folders and the kept includes of one rules
// file. Made by ParseRules.
class Rules {
public:
    const std::vector<Layer>& Layers() const { return m_layers; }
    const std::vector<std::string>& FeatureFolders() const { return m_featureFolders; }
    const std::vector<IncludeException>& Exceptions() const { return m_exceptions; }

    // The layer (its index) whose folder is the longest one holding `path`; none when no
    // folder does.
    std::optional<std::size_t> LayerOf(std::string_view path) const;
    // A layer may include itself, the layers its line names, and what those may include.
    bool MayInclude(std::size_t from, std::size_t to) const { return from == to || m_reach[from][to]; }

    // The feature holding `path` under FeatureFolders()[folder]: the direct subfolder's path
    // ("game/Activities/Lobby"); empty when the path is not inside one.
    std::string_view FeatureOf(std::size_t folder, std::string_view path) const;
    bool Allows(std::string_view fromFeature, std::string_view toFeature) const;

private:
    friend struct RulesReader;

    std::vector<Layer> m_layers;
    std::map<std::string, std::size_t, std::less<>> m_folderLayer;
    std::vector<std::vector<bool>> m_reach;
    std::vector<std::string> m_featureFolders;
    std::set<std::pair<std::string, std::string>, std::less<>> m_allows;
    std::vector<IncludeException> m_exceptions;
};

// Rules with every bad line found (empty errors: the file is good).
struct ParsedRules {
    Rules rules;
    std::vector<RulesError> errors;
};

// The rules of a rules file's text. Lines, blank ones and whole-line '#' comments aside:
//   layer NAME FOLDER...                    a layer and the folders it is made of
//   NAME: LAYER...                          what NAME may include (declared layers only)
//   features FOLDER...                      each direct subfolder is a feature
//   allow FEATURE -> FEATURE                one feature of a features folder may include another
//   exception FILE -> INCLUDED : REASON     one include kept though the rules forbid it
ParsedRules ParseRules(std::string_view text);
// The same from a file; one error at line 0 when it cannot be read.
ParsedRules ReadRules(const std::filesystem::path& file);

} // namespace Tools::Layering
