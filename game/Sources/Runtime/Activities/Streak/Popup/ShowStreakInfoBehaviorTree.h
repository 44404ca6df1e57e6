#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/Streak/Title/StreakTitleView.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The streak's info screen, with the active configuration's title and the profile's avatar
// taken at build (an id the collection lacks: its first, with a warning): the title written
// by the title view's command, the avatar's picture, the info object on, "Lobby" "OpenInfo".
// No active configuration leaves the title empty (warned).
class ShowStreakInfoBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<AvatarsCollection> m_avatarsCollection;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<Engine::GameObject> m_infoObject;
    Engine::Ref<StreakTitleView> m_streakTitleView;
    Engine::Ref<Engine::Image> m_avatarImage;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowStreakInfoBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_infoObject);
        map.Remap(m_streakTitleView);
        map.Remap(m_avatarImage);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
