#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"

namespace Client::Runtime {

// The chapter look-ups over the chapter map and the player profile, read at every call (the
// chapter download refills the map in place): the chapter holding the profile's current
// level, -1 (logged) when none does or either is missing; a chapter's asset key by position,
// none out of range or without a key.
class ChapterLookup final : public IChapterLookup {
public:
    ChapterLookup(std::shared_ptr<const ChaptersConfiguration> chapters, std::shared_ptr<const PlayerProfile> profile)
        : m_chapters(std::move(chapters)), m_profile(std::move(profile)) {}

    int CurrentChapterIndex() const override;
    std::optional<std::string> ChapterAssetKey(int index) const override;

private:
    std::shared_ptr<const ChaptersConfiguration> m_chapters;
    std::shared_ptr<const PlayerProfile> m_profile;
};

} // namespace Client::Runtime
