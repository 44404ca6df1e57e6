#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The lobby button's badge, one run: it waits until a current week exists (the clock, UTC,
// before its end), switches the chest icons, the star and the badge off, then shows either the
// chests earned and not claimed (their count, the icon of the highest of them) or, when none
// waits, the completed quests whose stars are not collected (their count, the star); with
// neither the badge stays off and the run fails. A chest without an icon of its own in
// m_chestIcons is logged and shown without one. The week's quests and chests are read when the
// steps run; the profile is resolved from the scene unless set.
class WeeklyQuestsButtonNotificationBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_notificationObject;
    Engine::Ref<Engine::TextLabel> m_countText;
    std::vector<Engine::Ref<Engine::Image>> m_chestIcons;
    Engine::Ref<Engine::Image> m_starIcon;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyQuestsButtonNotificationBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
