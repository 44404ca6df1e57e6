#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Hexgame::Testing {

// The report of `hexgame --boot-report` in the run's output: the first line that reads as a
// JSON object naming an "activity" (the platform's log prints request bodies as JSON lines
// too). Null when there is none.
inline nlohmann::json BootReportLine(std::string_view output) {
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string_view::npos) end = output.size();
        const std::string_view line = output.substr(start, end - start);
        if (!line.empty() && line.front() == '{') {
            nlohmann::json report = nlohmann::json::parse(line, nullptr, false);
            if (report.is_object() && report.contains("activity")) return report;
        }
        start = end + 1;
    }
    return nullptr;
}

} // namespace Hexgame::Testing
