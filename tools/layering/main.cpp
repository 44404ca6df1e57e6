#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tools/layering/lib/CheckReport.h"
#include "tools/layering/lib/Rules.h"
#include "tools/layering/lib/SourceTree.h"

// layering_check [--rules FILE] [ROOT]
//   checks the includes of ROOT's engine, packages, game and editor folders (ROOT: the current
//   folder) against FILE (ROOT/game/layers.deps); prints one line per broken rule.
//   Exit status: 0 clean, 1 broken rules, 2 a bad rules file or command line.
int main(int argc, char** argv) {
    const auto usage = [] {
        std::fprintf(stderr, "usage: layering_check [--rules FILE] [ROOT]\n");
        return 2;
    };
    std::optional<std::string> rulesArgument;
    std::optional<std::string> rootArgument;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--rules" && i + 1 < argc && !rulesArgument)
            rulesArgument = argv[++i];
        else if (!argument.empty() && argument.front() != '-' && !rootArgument)
            rootArgument = argv[i];
        else
            return usage();
    }
    const std::filesystem::path root = rootArgument.value_or(".");
    const std::string rulesName = rulesArgument.value_or("game/layers.deps");
    const std::filesystem::path rulesFile = rulesArgument ? std::filesystem::path(*rulesArgument) : root / rulesName;

    const Tools::Layering::ParsedRules parsed = Tools::Layering::ReadRules(rulesFile);
    if (!parsed.errors.empty()) {
        for (const auto& error : parsed.errors)
            std::fprintf(stderr, "%s:%d: %s\n", rulesName.c_str(), error.line, error.message.c_str());
        return 2;
    }
    const auto tree = Tools::Layering::SourceTree::Scan(root, Tools::Layering::DefaultFolders(root));
    const auto report = Tools::Layering::Check(parsed.rules, tree);
    const auto lines = report.Lines(rulesName);
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    std::fprintf(stderr, "layering_check: %zu files, %zu broken rules\n", tree.files.size(), lines.size());
    return report.Clean() ? 0 : 1;
}
