/*
 * Reads one command-line argument at a time into optional settings. Read tries each known flag in
 * turn and reports whether the argument was one of them. TakeValue claims a flag as soon as its
 * name matches, even when the value is missing, so Read checks the error text before storing
 * anything. Text left in the error by an earlier argument also stops later values from being
 * stored.
 */
#include "engine/App/CommandLineFlags.h"

#include <charconv>

namespace Engine {

bool CommandLineFlags::Read(std::span<const std::string_view> arguments, std::size_t& i, std::string& error) {
    const std::string_view arg = arguments[i];
    std::string value;
    if (IsHelp(arg)) {
        help = true;
    } else if (arg == "--headless") {
        headless = true;
    } else if (TakeValue(arguments, i, "--frames", value, error)) {
        if (error.empty()) frames = ReadFrames(value, error);
    } else if (TakeValue(arguments, i, "--data-dir", value, error)) {
        if (error.empty()) dataDir = value;
    } else if (TakeValue(arguments, i, "--resources-dir", value, error)) {
        if (error.empty()) resourcesDir = value;
    } else {
        return false;
    }
    return true;
}

// An explicit "--frames 0" stays 0; the -1 default is what Runtime::Run takes as no limit.
long CommandLineFlags::FramesToRun(bool windowed) const { return frames.value_or(windowed ? -1 : 1); }

bool CommandLineFlags::IsHelp(std::string_view argument) { return argument == "--help" || argument == "-h"; }

bool CommandLineFlags::TakeValue(std::span<const std::string_view> arguments, std::size_t& i, std::string_view name,
                                 std::string& value, std::string& error) {
    const std::string_view arg = arguments[i];
    if (arg.substr(0, name.size()) != name) return false;
    const std::string_view rest = arg.substr(name.size());
    if (!rest.empty() && rest.front() == '=') {
        value = std::string(rest.substr(1));
    } else if (!rest.empty()) {
        return false;
    } else if (i + 1 < arguments.size()) {
        // Leaves `i` on the value itself. The next argument is taken whatever it looks like:
        // "--frames --headless" yields "--headless".
        value = std::string(arguments[++i]);
    } else {
        error.append(name).append(" needs a value");
    }
    return true;
}

std::optional<long> CommandLineFlags::ReadFrames(std::string_view value, std::string& error) {
    long frames = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
    // from_chars stops at the first character it cannot use, so "5x" parses as 5 and only the
    // end-pointer test refuses it.
    if (ec == std::errc{} && ptr == value.data() + value.size() && frames >= 0) return frames;
    error.append("--frames takes a whole number of 0 or more, got '").append(value).append("'");
    return std::nullopt;
}

} // namespace Engine
