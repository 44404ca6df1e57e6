#pragma once

#include <memory>

#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Lobby/NewAvatar/NewAvatarView.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Announces the avatars unlocked since the last check. When its node starts, for each avatar
// in collection order that AvatarsUnlockStatus does not mark and whose AvatarsUnlock level the
// current level has reached: the mark is set and a popup is made from the template under the
// parent through the scene's container (scale 1, inactive). Then the popups run one after
// another: activated, the avatar's sprite on the image, the show effect played to its end,
// deactivated. An avatar without an AvatarsUnlock entry is never announced (a warning names
// it). Services left unset are resolved from the scene.
class NewAvatarCheckBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<AvatarsCollection> m_avatarsCollection;
    Engine::Ref<NewAvatarView> m_newAvatarViewTemplate;
    Engine::Ref<Engine::Transform> m_popupParent;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;

    // A new popup from the template, injected by the scene's container; null without a template.
    Engine::Ref<NewAvatarView> MakePopup();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<NewAvatarCheckBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_newAvatarViewTemplate);
        map.Remap(m_popupParent);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    Engine::DiContainer* m_container = nullptr; // the scene's, which outlives its components
};

} // namespace Client::Runtime
