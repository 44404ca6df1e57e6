#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyTutorialBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

// The win-streak tutorial, fifteen steps: "Tutorial_Streak_Unlock_Start"; the profile's
// streak-tutorial-started flag; the pointer on; a canvas added to the streak button (override
// sorting, order 100: drawn above the lobby's overlay) and a graphic raycaster on it (the
// button keeps its touches); a wait until "StreakPopup" is loaded; the streak-tutorial-shown
// flag; the raycaster destroyed, one frame, the canvas destroyed; "Tutorial_Streak_Unlock_Complete"
// with screen "Streak_Popup"; the pointer off; a wait until "StreakPopup" is gone. Without a
// streak button the button steps are logged and skipped.
class StreakTutorialBehaviorTree final : public LobbyTutorialBehaviorTree {
public:
    static constexpr int ButtonSortingOrder = 100;

    Engine::Ref<Engine::GameObject> m_streakButton;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakTutorialBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        LobbyTutorialBehaviorTree::RemapReferences(map);
        map.Remap(m_streakButton);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
