#pragma once

#include <memory>

#include "engine/Ui/TextInputField.h"
#include "game/Sources/Runtime/Activities/ProfileSettingsPopup/ProfileSettingsViews.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/BadWordFilter.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"

// The trees of the profile popup ("PlayerProfileSettingsPopup"). Screen interactions go to
// "Profile_Settings"; services left unset are resolved from the scene.
namespace Client::Runtime {

inline constexpr const char* ProfileSettingsPopupSceneName = "PlayerProfileSettingsPopup";

// Opening: the avatar command run (an unknown avatar id is logged and the picture stays), the
// name label := the profile's name as at build, escaped so that markup reads as typed.
class ShowPlayerProfileSettingsPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<ProfileSettingsPopupView> m_view;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowPlayerProfileSettingsPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The name field's text := the profile's name.
class ShowPlayerNameSettingsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::TextInputField> m_inputField;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowPlayerNameSettingsBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_inputField); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The avatar list: scrolling off; a cell per AvatarsUnlock entry by unlock level (ties in the
// configuration's order): the checkbox on the chosen one, the picture when unlocked at the
// profile's CurrentLevel, else the lock and "LVL {0}" (the picture still set); an id without
// a collection entry gets a cell without picture and a warning; 50 ms; scrolling on.
class ShowProfileSettingsAvatarsListBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double SettleMs = 50.0;

    Engine::Ref<AvatarsListView> m_avatarsListView;
    std::shared_ptr<AvatarsCollection> m_avatarsCollection;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;
    // Turned on once the cells are made: the click runner's object, which must start after them.
    Engine::Ref<Engine::GameObject> m_afterCells;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowProfileSettingsAvatarsListBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_avatarsListView);
        map.Remap(m_afterCells);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// A tapped cell: "avatar_click"; every tooltip hidden; unlocked: AvatarId := the cell's
// (through its state property) and each checkbox on exactly for the chosen one; locked: the
// cell's tooltip "Unlocked at<color=#2FABD2> LVL {0}" for 2000 ms.
class PlayerAvatarClickHandlerBehaviorTree final
    : public BehaviorTree::Engine::ComponentBehaviorTree<Engine::Ref<ProfileSettingsAvatarView>> {
public:
    static constexpr double TooltipMs = 2000.0;

    Engine::Ref<AvatarsListView> m_avatarsListView;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    PlayerAvatarClickHandlerBehaviorTree() { m_disableCache = true; }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayerAvatarClickHandlerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_avatarsListView); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(Engine::Ref<ProfileSettingsAvatarView> cell) override;
};

// The name as typed in the field: with a bad word the tree fails and the name stays; the name
// rule (control characters removed, at most 20 code points) applied, an empty result refused
// (the old name kept and written back into the field); else PlayerName := it (through its
// state property) and "edit_name".
class UpdateProfileNameBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::TextInputField> m_inputField;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<IBadWordFilter> m_badWordFilter;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UpdateProfileNameBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_inputField); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// "Close": "close", the scene unloaded.
class HidePlayerProfileSettingsPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HidePlayerProfileSettingsPopupBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// When it starts, listens to AvatarClicked of every cell then in the list; a tap runs the click
// tree for that cell on the runner's instruction.
class ProfileSettingsAvatarClickRunner final : public Engine::Behaviour {
public:
    Engine::Ref<AvatarsListView> m_avatarsListView;
    Engine::Ref<PlayerAvatarClickHandlerBehaviorTree> m_tree;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> m_runInstruction;

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_avatarsListView);
        map.Remap(m_tree);
        map.Remap(m_runInstruction);
    }

protected:
    void Start() override;

private:
    std::vector<Engine::Connection> m_connections;
};

} // namespace Client::Runtime
