#pragma once

#include <memory>

#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {
class DownloadChaptersCommand;
class IGetCachedInitCallResponseCommand;
class PlayerProfile;
struct ChaptersConfiguration;
} // namespace Client::Runtime

namespace Client::Cheats {

// The chapter page (tab CHAPTER). DownloadAllChapters moves the player to the last level of
// the last chapter of the chapter map, then hands the cached init-call response to the
// chapter-set download and returns: both run on in the background, nothing waits for them and
// a failure is only logged. With no chapter in the map, or a service missing, it logs an error
// and changes nothing.
class ChapterDebugClass final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr const char* TabName = "Chapter";

    explicit ChapterDebugClass(Engine::DiContainer& container);

    void DownloadAllChapters();

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }

private:
    std::shared_ptr<Runtime::ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<Runtime::PlayerProfile> m_playerProfile;
    std::shared_ptr<Runtime::IGetCachedInitCallResponseCommand> m_getCachedInitCallResponseCommand;
    std::shared_ptr<Runtime::DownloadChaptersCommand> m_downloadChaptersCommand;
};

} // namespace Client::Cheats
