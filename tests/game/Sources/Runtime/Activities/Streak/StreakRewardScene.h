/*
 * Builds the milestone reward overlay in code, without the rest of the popup, and wires the tree
 * that shows it to the tree that claims it. The two trees do not refer to each other here; what
 * they share is the overlay object. Provider, profile and streak service come from the caller's
 * fixture, so a payment shows up in the profile the test reads. Chest effects, item effects and
 * sounds write to one common trace, which turns their order into something a test can compare.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Activities/Streak/Reward/ClaimStreakRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Reward/ShowStreakRewardBehaviorTree.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakFixture.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakMotionScene.h"

namespace Client::Runtime::Testing {

// Keeps every screen interaction it is asked to send.
struct StreakRecordingInteractions final : Analytics::ISendScreenInteractionAnalyticsEventCommand {
    std::vector<Analytics::ScreenInteractionEventData> sent;
    void Execute(Analytics::ScreenInteractionEventData data) override { sent.push_back(std::move(data)); }
};

// The milestone overlay's pieces on their own: the overlay (off) with three chests whose open
// effects trace "open<k>", the items' parent, the fly-out start at (3, 4, 0), an inactive item
// template (icon, amount, holder, move, appear effect tracing "appear"), the coins counter of
// "StreakPopup", the overlay's tree and the claim button's tree.
struct StreakRewardScene {
    // Shared by pointer with each tracing effect and with the sound player, so entries from
    // different objects end up in one sequence.
    std::shared_ptr<std::vector<std::string>> trace = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RewardsIcons> icons = std::make_shared<RewardsIcons>();
    std::shared_ptr<StreakRecordingInteractions> interactions = std::make_shared<StreakRecordingInteractions>();
    std::shared_ptr<SoftCurrencyCounterViewStateContainer> counters = std::make_shared<SoftCurrencyCounterViewStateContainer>();
    Engine::Ref<Engine::GameObject> overlay;
    std::vector<Engine::Ref<Engine::GameObject>> chests;
    Engine::Ref<Engine::Transform> rewardsParent;
    Engine::Ref<StreakRewardItemView> itemTemplate;
    Engine::Ref<SoftCurrencyCounterViewState> counter;
    Engine::Ref<StreakTraceSound> sounds;
    Engine::Ref<ShowStreakRewardBehaviorTree> show;
    Engine::Ref<ClaimStreakRewardBehaviorTree> claim;

    // Without a parent the pieces are created at the top level; a larger scene can pass the
    // transform they should hang under.
    StreakRewardScene(StreakFixture& fixture, Engine::Transform* under = nullptr) {
        // Rewards with other ids find no icon here, which tests use for the case of a missing
        // sprite.
        for (const char* id : {"coins", "powerup_shuffle", "powerup_hammer", "powerup_hand", "infinite_life"})
            icons->Icons.push_back({id, Engine::Sprite::CreateRegularPolygon(6, 1.0f, 30.0f, id)});
        Engine::GameObject& root = Engine::GameObject::Create("Reward", under);
        Engine::GameObject& overlayObject = Engine::GameObject::Create("RewardOverlay", &root.GetTransform());
        overlayObject.SetActive(false);
        overlay = overlayObject;
        std::vector<Engine::Ref<Effects::Effect<>>> opens;
        for (int k = 0; k < 3; ++k) {
            Engine::GameObject& chest = Engine::GameObject::Create("Chest" + std::to_string(k), &overlayObject.GetTransform());
            // Chest and open effect are added in the same pass, so index k means the same chest in
            // both lists given to the tree.
            chests.emplace_back(chest);
            auto& open = chest.AddComponent<StreakTraceEffect>();
            open.name = "open" + std::to_string(k);
            open.trace = trace;
            opens.emplace_back(&open);
        }
        rewardsParent = Engine::GameObject::Create("Rewards", &overlayObject.GetTransform()).GetTransform();
        Engine::GameObject& flyStart = Engine::GameObject::Create("FlyStart", &overlayObject.GetTransform());
        // A place away from the origin, so that an item starting from here can be told from one
        // that was never moved.
        flyStart.GetTransform().SetPosition({3.0f, 4.0f, 0.0f});

        // The template hangs beside the overlay and not under the items' parent. There it would be
        // counted among the children that tests take for created items.
        Engine::GameObject& itemObject = Engine::GameObject::Create("RewardItem", &root.GetTransform());
        itemObject.SetActive(false);
        auto& item = itemObject.AddComponent<StreakRewardItemView>();
        item.m_icon = Engine::GameObject::Create("Icon", &itemObject.GetTransform()).AddComponent<Engine::Image>();
        item.m_amount = Engine::GameObject::Create("Amount", &itemObject.GetTransform()).AddComponent<Engine::TextLabel>();
        item.m_rewardParent = Engine::GameObject::Create("Holder", &itemObject.GetTransform());
        item.m_moveEffect = itemObject.AddComponent<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>();
        auto& appear = itemObject.AddComponent<StreakTraceEffect>();
        appear.name = "appear";
        appear.trace = trace;
        // Stored under the base effect type but still the tracing effect of the template.
        item.m_rewardAppearEffect = Engine::Ref<Effects::Effect<>>(&appear);
        itemTemplate = item;

        Engine::GameObject& logic = Engine::GameObject::Create("RewardTrees", &root.GetTransform());
        counter = logic.AddComponent<SoftCurrencyCounterViewState>();
        // The counter is registered by name, so the show tree has to ask for this same name to
        // find it.
        counters->AddView("StreakPopup", counter);
        sounds = logic.AddComponent<StreakTraceSound>();
        sounds->trace = trace;
        show = logic.AddComponent<ShowStreakRewardBehaviorTree>();
        show->m_disableCache = true;
        show->m_rewardOverlay = overlay;
        show->m_rewardsParent = rewardsParent;
        show->m_chestObjects = chests;
        show->m_chestOpenEffects = opens;
        show->m_streakRewardItemView = itemTemplate;
        // The tree uses the same icon set the tests look sprites up in, so a shown sprite can be
        // compared directly with the one found there.
        show->m_rewardsIcons = icons;
        show->m_rewardsFlyStart = flyStart.GetTransform();
        show->m_streaksConfigurationProvider = fixture.provider;
        show->m_playerProfile = fixture.profile;
        show->m_streakService = fixture.service;
        show->m_softCurrencyCounterViewState = counters;
        show->m_playOneShotEffect = sounds;
        claim = logic.AddComponent<ClaimStreakRewardBehaviorTree>();
        claim->m_sendScreenInteractionAnalyticsEventCommand = interactions;
        // The same object as the show tree's overlay: a change of its switch by one tree is
        // visible to the other.
        claim->m_rewardOverlay = overlay;
    }

    // The items of the last run, in order.
    std::vector<Engine::Ref<StreakRewardItemView>> Items() const {
        std::vector<Engine::Ref<StreakRewardItemView>> items;
        for (int k = 0; k < rewardsParent->ChildCount(); ++k) {
            Engine::GameObject& child = rewardsParent->GetChild(k).GetGameObject();
            // Items of earlier runs stay under the parent but are switched off. Without this
            // filter they would be mixed with those of the last run.
            if (child.ActiveSelf()) items.emplace_back(child.GetComponent<StreakRewardItemView>());
        }
        return items;
    }
};

} // namespace Client::Runtime::Testing
