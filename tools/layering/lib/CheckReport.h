#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/layering/lib/Rules.h"
#include "tools/layering/lib/SourceTree.h"

namespace Tools::Layering {

// One include and the rule it breaks.
struct Violation {
    std::string file;
    int line = 0;
    std::string included;
    std::string rule;

    friend bool operator==(const Violation&, const Violation&) = default;
};

// An exception of the rules file that keeps nothing.
struct StaleException {
    IncludeException exception;
    std::string why;
};

struct CheckReport {
    std::vector<Violation> violations;    // layer and feature rules, by file and line
    std::vector<Violation> featureCycles; // one include per direction of each cycle
    std::vector<StaleException> staleExceptions;

    bool Clean() const { return violations.empty() && featureCycles.empty() && staleExceptions.empty(); }
    // One line each: `file:line: includes "path": rule`; stale exceptions are placed at their
    // line of `rulesFile`.
    std::vector<std::string> Lines(std::string_view rulesFile) const;
};

CheckReport Check(const Rules& rules, const SourceTree& tree);

} // namespace Tools::Layering
