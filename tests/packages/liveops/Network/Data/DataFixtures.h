#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace SolVendar::LiveOpsSdk::Testing {

// A small JSON file of the Fixtures folder beside this header.
inline std::string DataFixture(std::string_view name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "Fixtures" / std::string(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace SolVendar::LiveOpsSdk::Testing
