#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Reading the flags the programs share from their command lines.
namespace Engine::CommandLineFlags {

// "--name=value" or "--name" followed by a value; advances `i` past what it used. Returns
// false for another flag ("--nameX" included); sets `error` when the flag is `name` but has
// no value.
bool TakeValue(std::span<const std::string_view> arguments, std::size_t& i, std::string_view name, std::string& value,
               std::string& error);
// The value of --frames: a whole number of 0 or more; none, with the reason appended to
// `error`, otherwise.
std::optional<long> ReadFrames(std::string_view value, std::string& error);

} // namespace Engine::CommandLineFlags
