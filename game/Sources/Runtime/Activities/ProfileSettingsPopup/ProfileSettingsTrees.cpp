/*
 * Holds the behaviour trees of the profile popup and the runner that passes cell taps to them.
 * Inject resolves the fields still unset, and Build returns a tree whose steps work on captured
 * Refs and pointers. The list tree makes one cell per configured avatar and then activates the
 * object with the click runner; a tap builds the click tree for that cell, which either stores the
 * avatar or shows the level it needs. The name tree stores an edited name in the profile only
 * after its checks pass.
 */
#include "game/Sources/Runtime/Activities/ProfileSettingsPopup/ProfileSettingsTrees.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Ui/RichText.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerNameRule.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileExtensions.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Extensions/Loops/BT.h"
#include "game/Sources/Runtime/System/Trees/Sequence.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;
constexpr const char* Screen = Analytics::Screens::ProfileSettings;

using Client::Runtime::TreeNodes::Sequence;

// The unlock levels of the configuration, in its order.
std::vector<std::pair<std::string, int>> UnlockLevels(const std::shared_ptr<GameConfigurationProvider>& provider) {
    // A missing provider, configuration or unlock table gives an empty list, and so a popup
    // without cells.
    std::vector<std::pair<std::string, int>> levels;
    const std::shared_ptr<const GameConfiguration> configuration = provider ? provider->Configuration() : nullptr;
    if (configuration && configuration->AvatarsUnlock)
        for (const auto& [id, level] : *configuration->AvatarsUnlock) levels.emplace_back(id, level);
    return levels;
}

// The first entry with the id wins; an id not listed gives 0, which a CurrentLevel of 0 already
// meets.
int UnlockLevelOf(const std::shared_ptr<GameConfigurationProvider>& provider, const std::string& id) {
    for (const auto& [avatar, level] : UnlockLevels(provider))
        if (avatar == id) return level;
    return 0;
}

void ShowCheckboxes(const std::vector<Engine::Ref<ProfileSettingsAvatarView>>& cells, const std::optional<std::string>& chosen) {
    for (const Engine::Ref<ProfileSettingsAvatarView>& cell : cells)
        if (cell) TreeNodes::SetActive(cell->ActiveCheckbox, chosen && *chosen == cell->AvatarId);
}

} // namespace

void ShowPlayerProfileSettingsPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

NodePtr ShowPlayerProfileSettingsPopupBehaviorTree::Build() {
    // The name is copied when the tree is built, not when it runs. The scene sets m_disableCache
    // on this tree, as a tree kept from an earlier run would show the old name after a change.
    const std::string name = m_playerProfile ? m_playerProfile->PlayerName() : std::string();
    return Sequence({
        Action([view = m_view] {
            if (!view || !view->ShowAvatarCommand) return;
            // A failure to show the avatar is logged and ends here, so the name step still runs.
            try {
                view->ShowAvatarCommand->Execute();
            } catch (const std::exception& e) {
                Engine::Log::Error("The profile popup's avatar: {}", e.what());
            }
        }),
        Action([view = m_view, name] {
            // Escaped so that a name with a tag in it is shown as typed and not taken as markup.
            if (view && view->NameText) view->NameText->SetText(Engine::RichText::Escape(name));
        }),
    });
}

void ShowPlayerNameSettingsBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

NodePtr ShowPlayerNameSettingsBehaviorTree::Build() {
    return Action([field = m_inputField, profile = m_playerProfile] {
        if (field && profile) field->SetText(profile->PlayerName());
    });
}

void ShowProfileSettingsAvatarsListBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    // The container's collection is just a fallback: the scene gives this tree the one that the
    // avatar at the top uses too.
    Engine::ResolveIfUnset(m_avatarsCollection, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
}

NodePtr ShowProfileSettingsAvatarsListBehaviorTree::Build() {
    const auto list = m_avatarsListView;
    const auto scroll = [list](bool on) {
        return Action([list, on] {
            if (list && list->ScrollView) list->ScrollView->SetEnabled(on);
        });
    };
    std::vector<std::pair<std::string, int>> levels = UnlockLevels(m_gameConfigurationProvider);
    // Cells go from the lowest unlock level up, and equal levels keep the configuration's order: a
    // at 5, b at 0 and c at 5 come out as b, a, c.
    std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    NodeList cells;
    for (const auto& entry : levels)
        cells.push_back(Action([list, avatars = m_avatarsCollection, profile = m_playerProfile, id = entry.first, level = entry.second] {
            if (!list || !list->BaseAvatarView || !list->AvatarsParent) return;
            const AvatarData* avatar = avatars ? avatars->Find(id) : nullptr;
            if (!avatar) Engine::Log::Warning("The avatar '{}' of AvatarsUnlock is not in the avatars collection; its cell has no picture", id);
            auto& cell = Engine::GameObject::Instantiate(*list->BaseAvatarView, list->AvatarsParent.Get());
            cell.GetGameObject().SetActive(true);
            cell.Initialize(id);
            TreeNodes::SetActive(cell.ActiveCheckbox, profile && profile->AvatarId() == id);
            // For level 10 a CurrentLevel of 9 is locked and 10 is open; without a profile the
            // cell is locked. The click tree tests the same condition, and the two must agree or
            // an open-looking cell would refuse the tap.
            const bool unlocked = profile && profile->CurrentLevel() >= level;
            if (cell.AvatarImage) {
                cell.AvatarImage->SetSprite(avatar ? avatar->AvatarSprite : nullptr);
                cell.AvatarImage->GetGameObject().SetActive(unlocked && avatar);
            }
            TreeNodes::SetActive(cell.LockedImage, !unlocked);
            if (!unlocked && cell.RequiredLevelText) cell.RequiredLevelText->SetText(fmt::format("LVL {}", level));
        }));
    // Scrolling is off while the cells are made and for SettleMs after, then on again. The click
    // object is activated after the last cell, because its runner connects to the cells that exist
    // at that moment.
    NodeList steps{scroll(false)};
    steps.insert(steps.end(), cells.begin(), cells.end());
    steps.push_back(Action([after = m_afterCells] { TreeNodes::SetActive(after, true); }));
    steps.push_back(BehaviorTree::BT::Wait(SettleMs));
    steps.push_back(scroll(true));
    return Sequence(std::move(steps));
}

void PlayerAvatarClickHandlerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr PlayerAvatarClickHandlerBehaviorTree::Build(Engine::Ref<ProfileSettingsAvatarView> cell) {
    const std::vector<Engine::Ref<ProfileSettingsAvatarView>> cells =
        m_avatarsListView ? m_avatarsListView->AvatarViews() : std::vector<Engine::Ref<ProfileSettingsAvatarView>>{};
    const int needed = cell ? UnlockLevelOf(m_gameConfigurationProvider, cell->AvatarId) : 0;
    const auto profile = m_playerProfile;
    // Null without a profile. The branch that uses it runs only after the condition has found a
    // profile, so it makes no test of its own.
    const auto avatarId = profile ? PlayerProfileExtensions::AvatarId(profile) : nullptr;
    return Sequence({
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Screen, "avatar_click"),
        Action([cells] {
            // Tooltips of earlier taps go first, so the new one is not shown beside an old one.
            for (const auto& c : cells)
                if (c) TreeNodes::SetActive(c->LockedTooltip, false);
        }),
        BehaviorTree::BehaviorTreeIf::Create(TreeNodes::Condition([profile, needed, cell] { return cell && profile && profile->CurrentLevel() >= needed; }))
            ->Then(Action([avatarId, cells, cell, profile] {
                // The choice is stored first and then read back from the profile, so the
                // checkboxes follow what the profile holds.
                avatarId->SetValue(cell->AvatarId);
                ShowCheckboxes(cells, profile->AvatarId());
            }))
            ->Else(Sequence({
                Action([cell, needed] {
                    if (!cell) return;
                    if (cell->LockedTooltipText) cell->LockedTooltipText->SetText(fmt::format("Unlocked at<color=#2FABD2> LVL {}", needed));
                    TreeNodes::SetActive(cell->LockedTooltip, true);
                }),
                BehaviorTree::BT::Wait(TooltipMs),
                Action([cell] {
                    // The cell can be gone after the wait, so it is tested again.
                    if (cell) TreeNodes::SetActive(cell->LockedTooltip, false);
                }),
            })),
    });
}

void UpdateProfileNameBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_badWordFilter, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr UpdateProfileNameBehaviorTree::Build() {
    const auto field = m_inputField;
    const auto profile = m_playerProfile;
    const auto filter = m_badWordFilter;
    const auto name = profile ? PlayerProfileExtensions::PlayerName(profile) : nullptr;
    // A failed condition ends the sequence, so a refused name is neither stored nor reported. A
    // bad word leaves the typed text in the field; a name the rule refuses is replaced by the
    // stored one. Without a filter the first check asks just for the field, and the steps after it
    // rely on that.
    return Sequence({
        TreeNodes::Condition([field, filter] { return field && !(filter && filter->ContainsBadWord(field->GetText())); }),
        TreeNodes::Condition([field, profile] {
            if (PlayerNameRule::Accepts(PlayerNameRule::Clean(field->GetText()))) return true;
            if (profile) field->SetTextWithoutNotify(profile->PlayerName()); // refused: the old name again
            return false;
        }),
        Action([field, name] {
            // The field still holds the text as typed, so it is cleaned again here to store the
            // form that was accepted.
            if (name) name->SetValue(PlayerNameRule::Clean(field->GetText()));
        }),
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Screen, "edit_name"),
    });
}

void HidePlayerProfileSettingsPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_assetSceneLoader, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr HidePlayerProfileSettingsPopupBehaviorTree::Build() {
    // Without a loader a logging step takes the place of the unload, so the sequence still has a
    // node to run.
    NodePtr unload = m_assetSceneLoader ? m_assetSceneLoader->UnloadScene(ProfileSettingsPopupSceneName)
                                        : Action([] { Engine::Log::Error("The profile popup cannot close: no asset-scene loader"); });
    return Sequence({Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Screen, "close"), unload});
}

std::shared_ptr<Engine::Component> ProfileSettingsAvatarClickRunner::Clone() const {
    auto copy = std::make_shared<ProfileSettingsAvatarClickRunner>();
    // m_connections is left out: the copy connects itself in its own Start, and the original's
    // handlers point at the original.
    copy->m_avatarsListView = m_avatarsListView;
    copy->m_tree = m_tree;
    copy->m_runInstruction = m_runInstruction;
    return copy;
}

void ProfileSettingsAvatarClickRunner::Start() {
    if (!m_avatarsListView) return;
    const Engine::Ref<ProfileSettingsAvatarClickRunner> self(this);
    // Connects to the cells present now; one made later would get no handler. Each handler holds a
    // Ref to the runner, so a tap after the runner is gone does nothing.
    for (const Engine::Ref<ProfileSettingsAvatarView>& cell : m_avatarsListView->AvatarViews())
        m_connections.push_back(cell->AvatarClicked.Connect([self](Engine::Ref<ProfileSettingsAvatarView> tapped) {
            if (self && self->m_tree && self->m_runInstruction) self->m_runInstruction->Run(self->m_tree->Execute(tapped));
        }));
}

} // namespace Client::Runtime
