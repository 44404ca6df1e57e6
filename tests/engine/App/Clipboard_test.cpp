/*
 * Checks that a clipboard holds its own text while it has no backend, and that after SetBackend
 * both writing and reading go through the backend.
 */
#include "engine/App/Clipboard.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

struct RecordingBackend final : IClipboardBackend {
    std::vector<std::string> set;
    void SetText(const std::string& text) override { set.push_back(text); }
    // The prefix shows that a text came from the backend and not from the clipboard's own copy.
    std::string Text() const override { return set.empty() ? std::string() : "system:" + set.back(); }
};

TEST(Clipboard, KeepsTheTextItselfUntilABackendTakesIt) {
    Clipboard clipboard;
    EXPECT_EQ(clipboard.Text(), "");
    clipboard.SetText("install-id");
    EXPECT_EQ(clipboard.Text(), "install-id");
    auto backend = std::make_shared<RecordingBackend>();
    clipboard.SetBackend(backend);
    clipboard.SetText("second");
    // The text set earlier, "install-id", is not handed on to the new backend.
    EXPECT_EQ(backend->set, std::vector<std::string>{"second"});
    EXPECT_EQ(clipboard.Text(), "system:second");
}

} // namespace
} // namespace Engine::Testing
