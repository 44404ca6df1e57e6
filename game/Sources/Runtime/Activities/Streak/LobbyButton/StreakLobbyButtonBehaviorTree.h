#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The lobby's streak button: whether it shows, its icon, its label and resting fill.
// At build: the bar's segment (StreakButtonProgressExtensions) and the wins the button showed
// last, relative to the segment's start; a streak without an id, or whose configuration is
// missing (logged as a warning), builds with a segment of one win and leaves the fill alone.
// The tree: m_levelText := PrevLobbyButtonProgress, the fill set, then for ever, every tick:
//  - shown while the streak has an id, the player has reached StreakUnlockLevel, the streak is
//    joined and running, or finished with a reached milestone unclaimed and its congratulation
//    not shown, or not past its end; and the last milestone is not reached and claimed. Then
//    the icons off, one of them on (rewards waiting: the reward icon, label off; not joined:
//    the not-joined icon, label off; else the regular icon, label on), content on, button
//    interactable;
//  - else content off, button not interactable;
//  - either way SendEventAvailabilityAnalytics.
// Services left unset are resolved from the scene (the game configuration from its provider).
// The button's visibility rule above, for the profile now (false without a profile or streak).
bool StreakLobbyButtonShown(const PlayerProfile* profile, int unlockLevel);

class StreakLobbyButtonBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_content;
    Engine::Ref<Engine::GameObject> m_regularIcon;
    Engine::Ref<Engine::GameObject> m_notJoinIcon;
    Engine::Ref<Engine::GameObject> m_rewardIcon;
    Engine::Ref<Engine::Selectable> m_button;
    Engine::Ref<Engine::Image> m_progress;
    Engine::Ref<Engine::TextLabel> m_levelText;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<const GameConfiguration> m_gameConfiguration; // read at build
    std::shared_ptr<Analytics::SendEventStartAnalyticsEventCommand> m_sendEventStartAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendEventEndAnalyticsEventCommand> m_sendEventEndAnalyticsEventCommand;

    StreakLobbyButtonBehaviorTree() { m_disableCache = true; }
    StreakLobbyButtonBehaviorTree(const StreakLobbyButtonBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakLobbyButtonBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_content);
        map.Remap(m_regularIcon);
        map.Remap(m_notJoinIcon);
        map.Remap(m_rewardIcon);
        map.Remap(m_button);
        map.Remap(m_progress);
        map.Remap(m_levelText);
    }

    // Sends only when the available streak changed: with an id and its configuration, Event_End
    // "Streak" for a stored LatestAvailableEventId other than the configuration's id (screen
    // "Streak_Popup", the new configuration's payload), then, the new id stored first,
    // Event_Start on "Lobby" under "event_id". The configuration is looked up again only when
    // the streak's id changes.
    BehaviorTree::NodePtr SendEventAvailabilityAnalytics() const;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
