#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"

namespace Client::Runtime::Testing {

// What the platform analytics received, one line per event in order:
// "<name> [<argument type>=<argument value>] game=<game type> screen=<screen> {<keys>}", the
// payload's keys in their order, "source" with its value (source=Lobby).
struct AnalyticsTrace {
    std::shared_ptr<Analytics::Testing::RecordingAnalyticsOutlets> outlets = std::make_shared<Analytics::Testing::RecordingAnalyticsOutlets>();
    std::size_t taken = 0; // events already handed out by Take

    Analytics::AnalyticsOutlets Outlets() const { return outlets->Outlets(); }

    static std::string Line(const Analytics::Testing::RecordingAnalyticsOutlets::PlatformEvent& event) {
        std::string line = event.name;
        if (event.argumentType) line.append(" ").append(*event.argumentType).append("=").append(event.argumentValue.value_or(""));
        line.append(" game=").append(event.gameType.value_or("-"));
        line.append(" screen=").append(event.screenName.value_or("-"));
        line.append(" {");
        if (event.payload) {
            bool first = true;
            for (const auto& [key, value] : *event.payload) {
                if (!first) line.append(",");
                first = false;
                line.append(key);
                if (key == "source") line.append("=").append(Analytics::SendGenericAnalyticsEventCommand::TextOf(value));
            }
        }
        line.append("}");
        return line;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& event : outlets->platform) lines.push_back(Line(event));
        return lines;
    }
    // The lines since the last Take.
    std::vector<std::string> Take() {
        std::vector<std::string> lines = Lines();
        std::vector<std::string> fresh(lines.begin() + static_cast<std::ptrdiff_t>(std::min(taken, lines.size())), lines.end());
        taken = lines.size();
        return fresh;
    }
    std::vector<std::string> Named(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& event : outlets->platform)
            if (event.name == name) found.push_back(Line(event));
        return found;
    }
};

// The lines of a golden file beside the tests (blank lines and lines starting with '#' are
// left out).
inline std::vector<std::string> ReadGolden(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

// Compares `actual` with the golden file and fails with a line-by-line diff: "  " same,
// "- " only in the golden file, "+ " only in the run.
inline ::testing::AssertionResult MatchesGolden(const std::vector<std::string>& actual, const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return ::testing::AssertionFailure() << "no golden file " << file.string();
    const std::vector<std::string> expected = ReadGolden(file);
    if (actual == expected) return ::testing::AssertionSuccess();
    // Longest common subsequence, for a readable diff of short traces.
    const std::size_t n = expected.size(), m = actual.size();
    std::vector<std::vector<std::size_t>> lcs(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            lcs[i][j] = expected[i] == actual[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    std::ostringstream diff;
    diff << "the analytics trace differs from " << file.filename().string() << " (- golden, + run):\n";
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            diff << "  " << expected[i++] << "\n";
            ++j;
        } else if (j < m && (i == n || lcs[i][j + 1] >= lcs[i + 1][j])) {
            diff << "+ " << actual[j++] << "\n";
        } else {
            diff << "- " << expected[i++] << "\n";
        }
    }
    return ::testing::AssertionFailure() << diff.str();
}

} // namespace Client::Runtime::Testing
