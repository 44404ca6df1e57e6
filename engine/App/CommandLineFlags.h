#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// The flags every program reads alike: --help (-h), --headless, --frames N, --data-dir DIR and
// --resources-dir DIR. A value follows as the next argument or after "=" ("--frames=5").
struct CommandLineFlags {
    bool help = false;
    bool headless = false;
    std::optional<long> frames; // none: until the window closes (headless: one frame)
    std::optional<std::string> dataDir;
    std::optional<std::string> resourcesDir;

    // True when arguments[i] is one of these flags: it is read (`i` advanced past its value)
    // and a missing or bad value appended to `error`. False for any other argument.
    bool Read(std::span<const std::string_view> arguments, std::size_t& i, std::string& error);
    // The frames a run takes: --frames, else until the window closes (-1), else one headless.
    long FramesToRun(bool windowed) const;

    static bool IsHelp(std::string_view argument);
    // "--name=value" or "--name" followed by a value; advances `i` past what it used. Returns
    // false for another flag ("--nameX" included); sets `error` when the flag is `name` but has
    // no value.
    static bool TakeValue(std::span<const std::string_view> arguments, std::size_t& i, std::string_view name,
                          std::string& value, std::string& error);
    // The value of --frames: a whole number of 0 or more; none, with the reason appended to
    // `error`, otherwise.
    static std::optional<long> ReadFrames(std::string_view value, std::string& error);
};

} // namespace Engine
