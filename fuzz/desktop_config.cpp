#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

#include "fuzz/FuzzSupport.h"
#include "packages/debugmenu/Core/Desktop/DesktopConfig.h"

// The debug overlay's layout file: reading never throws; what reads has unique ids and
// coordinates in [0, 1], and writes text that reads back to the same layout and text. The file
// reader gives a layout of the current version whatever the file holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Velostra::DebugMenu::DesktopConfig;
    const auto text = Fuzz::Text(data, size);
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("hex-fuzz-desktop-config-" + std::to_string(::getpid()));

    DesktopConfig layout(file);
    std::string version, error;
    if (DesktopConfig::Parse(text, layout, version, error)) {
        std::set<std::string> ids;
        for (const auto& entry : layout) {
            if (!ids.insert(entry.Id()).second) Fuzz::Fail("an id read twice", entry.Id());
            const auto p = entry.Position();
            if (!(p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f)) Fuzz::Fail("a coordinate outside [0, 1]", entry.Id());
        }
        const std::string written = layout.ToText();
        DesktopConfig again(file);
        if (!DesktopConfig::Parse(written, again, version, error)) Fuzz::Fail("a written layout does not read", written, error);
        if (again.ToText() != written) Fuzz::Fail("a written layout reads back changed", written, again.ToText());
    }

    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    const DesktopConfig loaded = DesktopConfig::Load(file);
    if (loaded.FormatVersion() != DesktopConfig::Version) Fuzz::Fail("a loaded layout of another version", loaded.FormatVersion());
    return 0;
}
