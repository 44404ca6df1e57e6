/*
 * Plain holders of scene references for the screens that close a league run; apart from one check
 * on waking they have no logic of their own. The trees in ShowLeagueOutcomeBehaviorTrees write
 * into them through templates that reach the fields by name, so a renamed field breaks those
 * templates although the views share no interface for it. Clone copies the references as they are,
 * and RemapReferences then hands them to the clone map.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Errors/AssertionError.h"

// The four screens that close a league run. m_content is the screen's root, m_scoreText the
// final place; m_medalSprites are the medals of places 1, 2 and 3, m_topRank the medal group
// shown for those places and m_nonTopRank the plain number shown otherwise.
namespace Client::Runtime {

// Its tree fills the title and trophy from the league one index above the player's, while the
// medal and place describe the run just ended.
class LeaderboardLeagueNextLeagueView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_content;
    Engine::Ref<Engine::TextLabel> m_scoreText;
    Engine::Ref<Engine::Image> m_medalImage;
    // Indexed by place minus one, so the order matters: place 2 takes element 1. These are shared
    // assets and not scene references, so RemapReferences leaves them out and clones use the same
    // sprites.
    std::vector<std::shared_ptr<Engine::Sprite>> m_medalSprites;
    Engine::Ref<Engine::GameObject> m_nonTopRank;
    Engine::Ref<Engine::GameObject> m_topRank;
    Engine::Ref<Engine::Image> m_nextTrophyIcon;
    Engine::Ref<Engine::TextLabel> m_nextLeagueTitle;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LeaderboardLeagueNextLeagueView>(*this); }
    // A Ref field added to this class needs a line here too, or a clone keeps the reference that
    // was copied from its source.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_content);
        map.Remap(m_scoreText);
        map.Remap(m_medalImage);
        map.Remap(m_nonTopRank);
        map.Remap(m_topRank);
        map.Remap(m_nextTrophyIcon);
        map.Remap(m_nextLeagueTitle);
    }
};

// Uses the same medal and place field names as the next-league view, which lets one Rank template
// serve both. Its title and trophy belong to the league the player is in.
class LeaderboardLeagueTopLeagueView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_content;
    Engine::Ref<Engine::TextLabel> m_scoreText;
    Engine::Ref<Engine::Image> m_trophyIcon;
    Engine::Ref<Engine::TextLabel> m_title;
    Engine::Ref<Engine::Image> m_medalImage;
    std::vector<std::shared_ptr<Engine::Sprite>> m_medalSprites;
    Engine::Ref<Engine::GameObject> m_nonTopRank;
    Engine::Ref<Engine::GameObject> m_topRank;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LeaderboardLeagueTopLeagueView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_content);
        map.Remap(m_scoreText);
        map.Remap(m_trophyIcon);
        map.Remap(m_title);
        map.Remap(m_medalImage);
        map.Remap(m_nonTopRank);
        map.Remap(m_topRank);
    }
};

// Waking without its content or place label is an AssertionError.
class LeaderboardLeagueNotEnoughRankView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_content;
    Engine::Ref<Engine::TextLabel> m_scoreText;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LeaderboardLeagueNotEnoughRankView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_content);
        map.Remap(m_scoreText);
    }

protected:
    void Awake() override {
        // Checked on waking because the show tree skips an empty place label silently; without
        // this the screen could open with no place and no message.
        if (!m_content || !m_scoreText)
            throw AssertionError("LeaderboardLeagueNotEnoughRankView on '" + GetGameObject().Name() +
                                 "' lacks its content or place label");
    }
};

// Content and place label are enough here: its tree runs only the place and show steps, so no
// medal or trophy fields are needed.
class LeaderboardLeagueRelegationLeagueView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_content;
    Engine::Ref<Engine::TextLabel> m_scoreText;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LeaderboardLeagueRelegationLeagueView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_content);
        map.Remap(m_scoreText);
    }
};

} // namespace Client::Runtime
