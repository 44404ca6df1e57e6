/*
 * Lets a debug menu button move the player to the end of the chapter map and start the chapter
 * download. The constructor gathers four services, and the button handler checks them before it
 * changes the profile. Control then passes to a detached coroutine that awaits the cached response
 * and feeds it to the download command. That coroutine touches no member of the page; it works
 * only on the two commands passed to it.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/ChapterDebugClass.h"

#include <exception>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/API/Chapters/DownloadChaptersCommand.h"
#include "game/Sources/Runtime/System/SDK/IGetCachedInitCallResponseCommand.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Cheats {

namespace {

// The commands are held by the coroutine, so the download goes on when the page is gone.
Engine::Task<> DownloadInBackground(std::shared_ptr<Runtime::IGetCachedInitCallResponseCommand> cached,
                                    std::shared_ptr<Runtime::DownloadChaptersCommand> download) {
    // Nobody awaits this task, so an exception leaving it would have no caller to handle it; the
    // log line is the only trace of a failure in either step.
    try {
        // The response has to be complete before the download starts, since it is the download's
        // input. If this step throws, the download is not begun.
        Runtime::InitCallResponsePtr response = co_await cached->ExecuteAsync();
        co_await download->Execute(std::move(response));
    } catch (const std::exception& error) {
        Engine::Log::Error("ChapterDebugClass: the chapter download failed: {}", error.what());
    }
}

} // namespace

// Services that are not bound stay null here; construction goes on, and the button handler tests
// for them at each press.
ChapterDebugClass::ChapterDebugClass(Engine::DiContainer& container)
    : m_chaptersConfiguration(container.TryResolve<Runtime::ChaptersConfiguration>()),
      m_playerProfile(container.TryResolve<Runtime::PlayerProfile>()),
      m_getCachedInitCallResponseCommand(container.TryResolve<Runtime::IGetCachedInitCallResponseCommand>()),
      m_downloadChaptersCommand(container.TryResolve<Runtime::DownloadChaptersCommand>()) {}

// Both groups of checks run before the first write, so an early return leaves the profile's level
// as it was.
void ChapterDebugClass::DownloadAllChapters() {
    // The order of the tests matters: each one makes the next legal. Calling back() on an empty
    // list is undefined, so empty() comes first, and the last entry's chapter pointer is tested
    // because it is dereferenced below.
    if (!m_chaptersConfiguration || !m_chaptersConfiguration->ChaptersOrder ||
        m_chaptersConfiguration->ChaptersOrder->empty() || !m_chaptersConfiguration->ChaptersOrder->back().second) {
        Engine::Log::Error("ChapterDebugClass: the chapter map holds no chapter, nothing to download");
        return;
    }
    if (!m_playerProfile || !m_getCachedInitCallResponseCommand || !m_downloadChaptersCommand) {
        Engine::Log::Error("ChapterDebugClass: the profile or a chapter command is not bound, nothing to download");
        return;
    }
    // The last entry in the order list decides the level: if its LevelTo() is 120, the player is
    // put on level 120, whatever the level was before. This is written before the download is
    // started.
    m_playerProfile->SetCurrentLevel(m_chaptersConfiguration->ChaptersOrder->back().second->LevelTo());
    // The pointers are passed by value, so the coroutine gets its own shares. Forget() lets the
    // task go, and the handler returns without its result.
    DownloadInBackground(m_getCachedInitCallResponseCommand, m_downloadChaptersCommand).Forget();
}

// One shared table, built on first use and returned by reference afterwards.
const Velostra::DebugMenu::PageDescriptor& ChapterDebugClass::Describe() {
    static const Velostra::DebugMenu::PageDescriptor descriptor =
        Velostra::DebugMenu::PageBuilder<ChapterDebugClass>()
            .Method(HEX_DEBUG_MEMBER(ChapterDebugClass::DownloadAllChapters),
                    Velostra::DebugMenu::DebugMethod("DownloadAllChapters", "Download", TabName))
            .Build();
    return descriptor;
}

} // namespace Client::Cheats
