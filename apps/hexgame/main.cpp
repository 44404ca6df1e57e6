#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/Core/Log.h"

// The game's executable. For now: run --frames N frames of an empty headless loop.
int main(int argc, char** argv) {
    long frames = 1;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            std::string_view value = argv[++i];
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (ec != std::errc{} || ptr != value.data() + value.size() || frames < 0) {
                std::fprintf(stderr, "hexgame: --frames takes a whole number, got '%s'\n", argv[i]);
                return 2;
            }
        }
    }
    long ran = 0;
    for (; ran < frames; ++ran) {
    }
    std::printf("hexgame: ran %ld frames headless\n", ran);
    return 0;
}
