#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Sources/Runtime/Configuration/PlayerProfile/BotSaveModel.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

struct GlobalLeaderboardPlayerModel {
    static constexpr std::string_view JsonName = "GlobalLeaderboardPlayerModel";

    GlobalLeaderboardPlayerModel() = default;
    GlobalLeaderboardPlayerModel(std::string name, std::string avatarId, int position, int level, bool isMe)
        : Name(std::move(name)), AvatarId(std::move(avatarId)), Position(position), Level(level), IsMe(isMe) {}

    std::string Name;
    std::string AvatarId;
    int Position = 0;
    int Level = 0;
    bool IsMe = false; // the player's own row

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("Name", s.Name);
        v.Field("AvatarId", s.AvatarId);
        v.Field("Position", s.Position);
        v.Field("Level", s.Level);
        v.Field("IsMe", s.IsMe);
    }
};

struct LeagueLeaderboardPlayerModel {
    static constexpr std::string_view JsonName = "LeagueLeaderboardPlayerModel";

    LeagueLeaderboardPlayerModel() = default;
    LeagueLeaderboardPlayerModel(int position, int score, bool isMe, std::shared_ptr<::Client::Runtime::BotSaveModel> bot)
        : Position(position), Score(score), IsMe(isMe), BotSaveModel(std::move(bot)) {}

    int Position = 0;
    int Score = 0;
    bool IsMe = false;
    std::shared_ptr<::Client::Runtime::BotSaveModel> BotSaveModel; // null for the player's row

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("Position", s.Position);
        v.Field("Score", s.Score);
        v.Field("IsMe", s.IsMe);
        v.Field("BotSaveModel", s.BotSaveModel);
    }
};

using GlobalRows = std::vector<std::shared_ptr<GlobalLeaderboardPlayerModel>>;
using LeagueRows = std::vector<std::shared_ptr<LeagueLeaderboardPlayerModel>>;

// The saved leaderboard (file "saved_leaderboard" in the persistent-data folder): compact,
// keys in order, nulls written, floats as the shortest single-precision text. Changed in
// place by the competitions and written back by them.
class LeaderboardSave {
public:
    static constexpr std::string_view JsonName = "LeaderboardSave";
    static constexpr const char* FileName = "saved_leaderboard";

    LeaderboardSave() = default;
    explicit LeaderboardSave(LeagueRows playerLeague) : m_playersLeague(std::move(playerLeague)) {}

    // Null when no global table was made.
    const std::optional<GlobalRows>& PlayersGlobal() const noexcept { return m_playersGlobal; }
    void SetPlayersGlobal(std::optional<GlobalRows> rows) { m_playersGlobal = std::move(rows); }
    const LeagueRows& PlayersLeague() const noexcept { return m_playersLeague; }
    void SetPlayersLeague(LeagueRows rows) { m_playersLeague = std::move(rows); }

    std::string ToText() const;
    // A text that is no JSON object is an ordinary failure (null, error set), so that the
    // caller can treat a damaged file as a missing one.
    static std::shared_ptr<LeaderboardSave> Parse(std::string_view text, std::string& error);

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("PlayersGlobal", s.m_playersGlobal);
        v.Field("PlayersLeague", s.m_playersLeague);
    }

private:
    std::optional<GlobalRows> m_playersGlobal;
    LeagueRows m_playersLeague;
};

// The IsMe of the row a property holds, read at every access (false without a row).
namespace LeaderboardPlayerModelExtension {
BehaviorTree::ReadOnlyPropertyPtr<bool> IsMe(BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<GlobalLeaderboardPlayerModel>> row);
BehaviorTree::ReadOnlyPropertyPtr<bool> IsMe(BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<LeagueLeaderboardPlayerModel>> row);
} // namespace LeaderboardPlayerModelExtension

namespace LeagueLeaderboardPlayerModelExtensions {
// The row's Position, read at every access (0 without a row).
BehaviorTree::ReadOnlyPropertyPtr<int> Position(BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<LeagueLeaderboardPlayerModel>> row);
} // namespace LeagueLeaderboardPlayerModelExtensions

} // namespace Client::Runtime
