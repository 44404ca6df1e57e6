/*
 * Turns each Show and Hide call of a menu into a line of text, so that a test can compare the
 * order of the calls. The menu passed to Show is ignored and not kept.
 */
#pragma once

#include <string>
#include <vector>

#include "packages/debugmenu/Core/Desktop/IDesktopDebugMenuViewer.h"
#include "packages/debugmenu/Core/Registry/IMainDebugMenuViewer.h"

namespace Velostra::DebugMenu::Testing {

// Viewers that note what the menus ask of them.
struct RecordingMainViewer final : IMainDebugMenuViewer {
    std::vector<std::string> calls;
    void Show(MainDebugMenu&) override { calls.push_back("Show"); }
    // The flag is part of the text, so the two ways of hiding compare as different.
    void Hide(bool actuallyHide) override { calls.push_back(actuallyHide ? "Hide true" : "Hide false"); }
};

struct RecordingDesktopViewer final : IDesktopDebugMenuViewer {
    std::vector<std::string> calls;
    void Show(DesktopDebugMenu&) override { calls.push_back("Show"); }
    void Hide(bool actuallyHide) override { calls.push_back(actuallyHide ? "Hide true" : "Hide false"); }
};

} // namespace Velostra::DebugMenu::Testing
