#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/Ref.h"
#include "engine/Time/TimeSpan.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayerProfile;

// The window's countdown to midnight, built from the clock and the profile of the moment:
// - a day from the 1st of now's month up to today that is not Completed (no entry or another
//   status): Success at once, nothing else;
// - else, with next = tomorrow at midnight, every tick until now is later than next: the
//   text shows next - now (TimeLeftText); then the window reloads itself (CalendarReload,
//   this tree's object kept through the unload and destroyed at the end).
class DailyChallengeWindowTimerTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::TextLabel> m_timerText;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;

    DailyChallengeWindowTimerTree() { m_disableCache = true; }

    // "{0}m {1}s" (minutes, seconds) while the hours component is 0, else "{0}h {1}m".
    static std::string TimeLeftText(const Engine::TimeSpan& left);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyChallengeWindowTimerTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
