/*
 * Judges the includes of a scanned tree against the layering rules and formats the result. Check
 * walks the tree once, gives an include at most one broken rule, and gathers the includes between
 * features as graph edges along the way. After the walk it searches those edges for cycles, sorts
 * both lists and reports the exceptions that did no work. Its maps hold views into the rules and
 * the tree, so both must stay unchanged while it runs.
 */
#include "tools/layering/lib/CheckReport.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace Tools::Layering {

namespace {

// "Activities/Lobby" for the feature "game/Sources/Runtime/Activities/Lobby".
std::string_view FeatureName(std::string_view feature) {
    // "game/Lobby" has a single slash and comes back whole. A slash at 0 returns early because
    // last - 1 would wrap around.
    const auto last = feature.rfind('/');
    if (last == std::string_view::npos || last == 0) return feature;
    const auto before = feature.rfind('/', last - 1);
    return before == std::string_view::npos ? feature : feature.substr(before + 1);
}

bool ByPlace(const Violation& a, const Violation& b) {
    return std::tie(a.file, a.line, a.included) < std::tie(b.file, b.line, b.included);
}

using FeaturePair = std::pair<std::string_view, std::string_view>;

// The features of one features folder that include each other, directly or through others: one
// violation per include direction inside a cycle, at the first include that goes that way, with
// the shortest way back.
void AddCycles(const std::map<FeaturePair, Violation>& edges, std::vector<Violation>& cycles) {
    // Edges are ordered by pair, so neighbours are listed in a fixed order and the way reported
    // does not vary between runs.
    std::map<std::string_view, std::vector<std::string_view>> next;
    for (const auto& [pair, first] : edges) next[pair.first].push_back(pair.second);
    // The features from `from` to `to`, both included; empty when there is no way.
    const auto way = [&](std::string_view from, std::string_view to) {
        // Breadth-first search. cameFrom doubles as the visited set: emplace refuses a feature
        // already reached, so the first, shortest way to it stays.
        std::map<std::string_view, std::string_view> cameFrom{{from, from}};
        std::vector<std::string_view> frontier{from};
        // Walked by index because push_back may reallocate frontier during the loop.
        for (std::size_t at = 0; at < frontier.size(); ++at) {
            if (frontier[at] == to) {
                std::vector<std::string_view> path{to};
                while (path.back() != from) path.push_back(cameFrom[path.back()]);
                std::reverse(path.begin(), path.end());
                return path;
            }
            const auto out = next.find(frontier[at]);
            if (out == next.end()) continue;
            for (const std::string_view following : out->second)
                if (cameFrom.emplace(following, frontier[at]).second) frontier.push_back(following);
        }
        return std::vector<std::string_view>{};
    };
    for (const auto& [pair, first] : edges) {
        // An edge lies on a cycle exactly when its target leads back to its source. With A -> B, B
        // -> C and C -> A, the edge A -> B gets the way B, C, A and the text "features A -> B -> C
        // -> A include each other in a cycle".
        const auto back = way(pair.second, pair.first);
        if (back.empty()) continue;
        Violation cycle = first;
        // Two entries mean a direct include back. Ordering the names gives both directions the
        // same text.
        if (back.size() == 2) {
            const auto [a, b] = std::minmax(pair.first, pair.second);
            cycle.rule = "features " + std::string(FeatureName(a)) + " and " + std::string(FeatureName(b)) + " include each other";
        } else {
            cycle.rule = "features " + std::string(FeatureName(pair.first));
            for (const std::string_view feature : back) cycle.rule += " -> " + std::string(FeatureName(feature));
            cycle.rule += " include each other in a cycle";
        }
        cycles.push_back(std::move(cycle));
    }
}

} // namespace

CheckReport Check(const Rules& rules, const SourceTree& tree) {
    CheckReport report;
    const auto& layers = rules.Layers();
    const auto& exceptions = rules.Exceptions();
    const std::size_t featureFolders = rules.FeatureFolders().size();

    std::map<std::pair<std::string_view, std::string_view>, std::size_t> exceptionOf;
    for (std::size_t i = 0; i < exceptions.size(); ++i)
        exceptionOf.emplace(std::pair<std::string_view, std::string_view>(exceptions[i].file, exceptions[i].included), i);
    // matched: the tree has the include. needed: that include also breaks a rule. An exception
    // must end up with both or it is stale.
    std::vector<bool> matched(exceptions.size(), false);
    std::vector<bool> needed(exceptions.size(), false);
    std::vector<std::map<FeaturePair, Violation>> featureEdges(featureFolders);

    for (const SourceFile& file : tree.files) {
        const auto from = rules.LayerOf(file.path);
        for (const Include& include : file.includes) {
            const auto to = rules.LayerOf(include.path);
            std::string rule;
            if (!from)
                rule = "file belongs to no layer";
            else if (!to)
                rule = "included file belongs to no layer";
            else if (!rules.MayInclude(*from, *to))
                rule = "layer " + layers[*from].name + " may not include layer " + layers[*to].name;
            for (std::size_t folder = 0; folder < featureFolders; ++folder) {
                const std::string_view a = rules.FeatureOf(folder, file.path);
                const std::string_view b = rules.FeatureOf(folder, include.path);
                if (a.empty() || b.empty() || a == b) continue;
                // Recorded before allow lines and exceptions are consulted, so neither hides a
                // cycle. try_emplace keeps the first include seen for a pair.
                featureEdges[folder].try_emplace(FeaturePair{a, b}, Violation{file.path, include.line, include.path, {}});
                // Feature rules apply only inside one layer; between layers the layer rule
                // decides. An earlier message is not replaced.
                if (rule.empty() && from == to && !rules.Allows(a, b))
                    rule = "feature " + std::string(FeatureName(a)) + " may not include feature " + std::string(FeatureName(b));
            }
            // Looked up even when no rule is broken, so that a superfluous exception can be told
            // from one whose include is gone.
            const auto kept = exceptionOf.find({file.path, include.path});
            if (kept != exceptionOf.end()) {
                matched[kept->second] = true;
                if (!rule.empty()) needed[kept->second] = true;
                continue;
            }
            if (!rule.empty()) report.violations.push_back({file.path, include.line, include.path, std::move(rule)});
        }
    }

    for (const auto& edges : featureEdges) AddCycles(edges, report.featureCycles);
    std::sort(report.violations.begin(), report.violations.end(), ByPlace);
    std::sort(report.featureCycles.begin(), report.featureCycles.end(), ByPlace);
    for (std::size_t i = 0; i < exceptions.size(); ++i) {
        if (!matched[i])
            report.staleExceptions.push_back({exceptions[i], "stale exception: " + exceptions[i].file + " does not include it"});
        else if (!needed[i])
            report.staleExceptions.push_back({exceptions[i], "stale exception: the rules allow " + exceptions[i].file + " to include it"});
    }
    return report;
}

// The three groups follow one another, so the order by file holds within the first two, not across
// the whole output.
std::vector<std::string> CheckReport::Lines(std::string_view rulesFile) const {
    std::vector<std::string> lines;
    const auto add = [&](std::string_view file, int line, std::string_view included, std::string_view rule) {
        lines.push_back(std::string(file) + ":" + std::to_string(line) + ": includes \"" + std::string(included) + "\": " + std::string(rule));
    };
    for (const Violation& v : violations) add(v.file, v.line, v.included, v.rule);
    for (const Violation& v : featureCycles) add(v.file, v.line, v.included, v.rule);
    for (const StaleException& s : staleExceptions) add(rulesFile, s.exception.line, s.exception.included, s.why);
    return lines;
}

} // namespace Tools::Layering
