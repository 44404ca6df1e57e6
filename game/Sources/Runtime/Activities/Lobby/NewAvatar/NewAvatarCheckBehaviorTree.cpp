/*
 * Finds the avatars the player's level has newly reached and shows a popup for each, one at a
 * time. The tree has a single node, which calls back into its component for the profile, the
 * configuration and new popups. All deciding, marking and creating happens in the node's OnStart;
 * Execute then only advances the sequence built there, and OnEnd drops it, so a later start checks
 * afresh.
 */
#include "game/Sources/Runtime/Activities/Lobby/NewAvatar/NewAvatarCheckBehaviorTree.h"

#include <exception>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/effects/Nodes/EffectExtensions.h"

namespace Client::Runtime {

namespace {

using namespace BehaviorTree;

// The check's node: the popups are decided and made when it starts, then played in turn.
class NewAvatarsNode final : public INode {
public:
    explicit NewAvatarsNode(::Engine::Ref<NewAvatarCheckBehaviorTree> tree) : m_tree(std::move(tree)) {}

    void OnStart() override {
        // The popups are worked out here and not in the constructor, so that the level and the
        // marks are those at the start of the run.
        m_sequence = std::make_shared<Sequence>(Popups());
        m_sequence->OnStart();
    }
    // Without a sequence, before OnStart or after OnEnd, there is nothing to show and the node
    // reports success.
    NodeStatus Execute() override { return m_sequence ? m_sequence->Execute() : NodeStatus::Success; }
    void OnEnd() override {
        if (m_sequence) m_sequence->OnEnd();
        m_sequence.reset();
    }

private:
    NodeList Popups() {
        NodeList popups;
        NewAvatarCheckBehaviorTree* tree = m_tree.Get();
        // A destroyed tree, or one without a collection or profile, gives an empty list and so no
        // popups.
        if (!tree || !tree->m_avatarsCollection || !tree->m_playerProfile) return popups;
        PlayerProfile& profile = *tree->m_playerProfile;
        std::shared_ptr<const GameConfiguration> configuration;
        try {
            // If this throws or there is no provider, the configuration stays null. Each unmarked
            // avatar then takes the branch without a level below and stays unmarked, so a later
            // run can still announce it.
            if (tree->m_gameConfigurationProvider) configuration = tree->m_gameConfigurationProvider->Configuration();
        } catch (const std::exception& e) {
            ::Engine::Log::Error("NewAvatarCheckBehaviorTree: no game configuration: {}", e.what());
        }
        for (const AvatarData& avatar : tree->m_avatarsCollection->Avatars) {
            // An avatar missing from the status map and one stored as false are treated alike, as
            // not announced yet.
            if (const bool* marked = profile.AvatarsUnlockStatus.Find(avatar.AvatarId); marked && *marked) continue;
            const int* level = configuration && configuration->AvatarsUnlock ? configuration->AvatarsUnlock->Find(avatar.AvatarId) : nullptr;
            if (!level) {
                ::Engine::Log::Warning("NewAvatarCheckBehaviorTree: the avatar '{}' has no unlock level; it is never announced", avatar.AvatarId);
                continue;
            }
            // An avatar with unlock level 10 is passed over at level 9 without a mark, so it is
            // looked at again in the next run; at level 10 it goes on.
            if (profile.CurrentLevel() < *level) continue;
            // The mark is set before the popup plays, so a run that ends early does not announce
            // the same avatar twice.
            profile.AvatarsUnlockStatus.Set(avatar.AvatarId, true);
            const ::Engine::Ref<NewAvatarView> popup = tree->MakePopup();
            if (!popup) continue;
            popups.push_back(Popup(popup, avatar.AvatarSprite));
        }
        return popups;
    }

    static NodePtr Popup(::Engine::Ref<NewAvatarView> popup, std::shared_ptr<::Engine::Sprite> sprite) {
        return std::make_shared<Sequence>(NodeList{
            std::make_shared<ActionNode>([popup, sprite] {
                popup->GetGameObject().SetActive(true);
                // The image is optional: without one the popup still plays its effect.
                if (popup->AvatarContainer()) popup->AvatarContainer()->SetSprite(sprite);
            }),
            BehaviorTree::Engine::Effects::EffectExtensions::PlayAsyncAsNode(
                ::Engine::Ref<Effects::IAsyncPlayableEffect<>>(popup->ShowNewAvatarEffect().Get())),
            std::make_shared<ActionNode>([popup] { popup->GetGameObject().SetActive(false); }),
        });
    }

    ::Engine::Ref<NewAvatarCheckBehaviorTree> m_tree;
    NodePtr m_sequence;
};

} // namespace

void NewAvatarCheckBehaviorTree::Inject(::Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    // Kept for MakePopup, which needs the container later, when the node starts.
    m_container = &container;
    ::Engine::ResolveIfUnset(m_playerProfile, container);
    ::Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
}

::Engine::Ref<NewAvatarView> NewAvatarCheckBehaviorTree::MakePopup() {
    if (!m_newAvatarViewTemplate) return {};
    const ::Engine::GameObject& prefab = m_newAvatarViewTemplate->GetGameObject();
    ::Engine::Transform* parent = m_popupParent.Get();
    ::Engine::GameObject& made = m_container ? m_container->InstantiatePrefab(prefab, parent) : ::Engine::GameObject::Instantiate(prefab, parent);
    // Resets whatever scale the copy came out with after being placed under its parent.
    made.GetTransform().SetLocalScale({1, 1, 1});
    // All popups of a run are created together before the first one plays, so each has to stay
    // hidden until its own turn activates it.
    made.SetActive(false);
    return made.GetComponent<NewAvatarView>();
}

BehaviorTree::NodePtr NewAvatarCheckBehaviorTree::Build() { return std::make_shared<NewAvatarsNode>(::Engine::Ref<NewAvatarCheckBehaviorTree>(*this)); }

} // namespace Client::Runtime
