#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "game/Sources/Runtime/System/Haptic/HapticService.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"
#include "tests/game/Sources/Runtime/System/Haptic/HapticTest.h"

// What the calendar's small test worlds record, read the same way by each of them.
namespace Client::Runtime::Testing::CalendarWorldRecords {

// The analytics events sent since the last call, described; the outlets are emptied.
inline std::vector<std::string> TakeEvents(Analytics::Testing::RecordingAnalyticsOutlets& outlets) {
    std::vector<std::string> lines;
    for (const auto& event : outlets.platform) lines.push_back(Analytics::Testing::DescribeEvent(event));
    outlets.platform.clear();
    return lines;
}

// The messages logged at `level`, in order.
inline std::vector<std::string> Logged(const Engine::CaptureLogSink& log, Engine::LogLevel level) {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries())
        if (entry.level == level) lines.push_back(entry.message);
    return lines;
}

// The haptic service with the built-in clips over the recording plug-in and the test game
// server, on an object of its own in the active scene.
inline void StartHapticService(std::shared_ptr<Haptic::LinuxHapticsPlugin> plugin,
                               std::shared_ptr<Haptic::Testing::TestGameServer> gameServer) {
    Engine::GameObject& service = Engine::GameObject::Create("HapticService");
    service.SetActive(false);
    auto& library = service.AddComponent<Haptic::DefaultHapticClipsLibrary>();
    library.m_clips = Haptic::DefaultHapticClipsLibrary::BuiltInClips();
    auto& hapticService = service.AddComponent<Haptic::HapticService>();
    hapticService.m_hapticClipsLibrary = library;
    hapticService.m_plugin = std::move(plugin);
    hapticService.m_gameServer = std::move(gameServer);
    service.SetActive(true);
}

} // namespace Client::Runtime::Testing::CalendarWorldRecords
