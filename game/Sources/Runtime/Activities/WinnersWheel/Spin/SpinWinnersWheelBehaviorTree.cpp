/*
 * Builds and runs one spin of the wheel. Build fixes the tier, level, animation variant and scores
 * up front; a node settles the section later and passes it on through a shared SpinState. Parts
 * that need the section are therefore wrapped in FuncBehaviorTree, which builds them when they
 * start. The order matters: the section is stored before anything turns, and the claim and its
 * bookkeeping happen in one step.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/SpinWinnersWheelBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Math/Random.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/SpinWheelAction.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelNodes.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelTier.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Parallel/ParallelComplete.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"
#include "game/Sources/Runtime/System/Trees/Sequence.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using Effects::EffectRef;
using Tier = std::shared_ptr<const WinnersWheelLevelConfig>;
namespace Nodes = WinnersWheelNodes;

// An index outside the list gives an empty T, so lists shorter than m_startRotations can be read
// with the same variant. The sign is tested before the cast, which would turn -1 into a huge
// index.
template <typename T>
T At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : T{};
}

using Client::Runtime::TreeNodes::Sequence;

// Play only starts an effect; the second node is what holds the Sequence until the effect has
// ended.
NodePtr PlayAndWait(EffectRef effect) { return Sequence({Nodes::Play(effect), Nodes::WaitWhilePlaying(effect)}); }

// What one spin moves while it runs.
struct SpinState {
    int index = -1;
    WinnersWheelRewardConfig section;
};

} // namespace

// The plain copy would share m_randomIndex with its source, and a spin of one would overwrite the
// other's variant, so the clone gets a property of its own. The injected services stay shared.
std::shared_ptr<Engine::Component> SpinWinnersWheelBehaviorTree::Clone() const {
    auto copy = std::make_shared<SpinWinnersWheelBehaviorTree>(*this);
    copy->m_randomIndex = std::make_shared<BehaviorTree::StateProperty<int>>();
    return copy;
}

void SpinWinnersWheelBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_canvasGroup);
    map.Remap(m_runner);
    map.Remap(m_wheel);
    map.Remap(m_loopEffect);
    map.Remap(m_winffect);
    for (auto* list : {&m_startRotations, &m_centerRotations, &m_finishRotations, &m_winEffects, &m_endWinEffects})
        for (auto& effect : *list) map.Remap(effect);
    for (auto& rotation : m_finishReelRotations) map.Remap(rotation);
    map.Remap(m_claimWinnersWheelRewardBehaviorTree);
    map.Remap(m_activeButton);
    map.Remap(m_text);
    map.Remap(m_buttonPressEffect);
}

// m_rewardsIcons is not resolved here: it has to be set on the component, or the icon check in
// Build ends the spin.
void SpinWinnersWheelBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_playOneShotEffect, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
    Engine::ResolveIfUnset(m_getCurrentConfigurationCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendEventCompleteAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendEventStartAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendEventEndAnalyticsEventCommand, container);
}

// Weights 1 and 3 give a total of 4: r = 0.5 falls in [0, 1] and gives 0, r = 2 falls in [1, 4]
// and gives 1, and r = 1, on the shared bound, goes to the earlier section. Each read draws
// afresh, so a caller that needs one result must read once and keep it.
BehaviorTree::ReadOnlyPropertyPtr<int> SpinWinnersWheelBehaviorTree::GetRewardId(std::vector<WinnersWheelRewardConfig> sections) {
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>([sections = std::move(sections)] {
        float total = 0;
        for (const auto& section : sections) total += section.Weight();
        const float r = Engine::Random::Range(0.0f, total);
        float sum = 0;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const float weight = sections[i].Weight();
            if (sum <= r && r <= sum + weight) return weight == 0 ? -1 : static_cast<int>(i);
            sum += weight;
        }
        return -1;
    });
}

// The tier in force, the level and the progress are read when this node starts, after the claim
// has booked the spin, so they describe where the next spin starts from. startTier is the tier
// this spin began with and must not be null.
BehaviorTree::NodePtr SpinWinnersWheelBehaviorTree::SendSpinEndAnalytics(std::shared_ptr<const WinnersWheelLevelConfig> startTier) const {
    return std::make_shared<BehaviorTree::FuncBehaviorTree<>>([profile = m_playerProfile, command = m_getCurrentConfigurationCommand,
                                                               complete = m_sendEventCompleteAnalyticsEventCommand,
                                                               start = m_sendEventStartAnalyticsEventCommand, end = m_sendEventEndAnalyticsEventCommand,
                                                               startTier] {
        const Tier now = command ? command->Execute(*profile) : nullptr;
        const int level = profile->CurrentLevel();
        const int progress = WinnersWheelTier::Progress(*profile);
        const std::string type = Analytics::MetaEvents::WinnersWheel;
        const std::string screen = Analytics::Screens::WinnersWheel;
        return TreeNodes::Action([=] {
            SendLevelAnalytics([&] {
                if (complete) complete->Execute({type, startTier->Id, screen, nullptr, GameMode::Journey, "event_id"});
            });
            if (!now) return;
            SendLevelAnalytics([&] {
                if (start)
                    start->Execute({type, now->Id, screen,
                                    Analytics::MakeAnalyticsPayload({{"level", level + 1}, {"subtype", now->ProgressAmount}, {"progress", progress}}),
                                    GameMode::Journey, "event_id"});
            });
            // A progress of 7 against an amount of 5 already covers the next spin, so the end
            // event follows the start event at once; with 3 it is left out.
            if (progress < now->ProgressAmount) return;
            SendLevelAnalytics([&] {
                if (end) end->Execute(Analytics::EventEndAnalyticsEventData(type, now->Id, screen, nullptr, GameMode::Journey));
            });
        });
    });
}

BehaviorTree::NodePtr SpinWinnersWheelBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const Tier tier = Engine::Deref(m_getCurrentConfigurationCommand, "m_getCurrentConfigurationCommand").Execute(Engine::Deref(profile, "m_playerProfile"));
    if (!tier) return WinnersWheelTier::Missing("the spin");
    const int sections = static_cast<int>(tier->Rewards.size());
    // One variant serves the start, centre and finish rotations and the reel, so those lists have
    // to be ordered alike.
    const int variant = Engine::Random::Range(0, static_cast<int>(m_startRotations.size()));
    const int level = profile->CurrentLevel();
    const auto scores = WinnersWheelTier::Scores(*profile, *tier);
    const auto state = std::make_shared<SpinState>();
    const auto wheel = profile->WinnersWheelData();

    NodePtr button = Sequence({PlayAndWait(m_buttonPressEffect), TreeNodes::Action([button = m_activeButton, text = m_text] {
                              TreeNodes::SetActive(button, false);
                              TreeNodes::SetActive(text, false);
                          })});

    // Locks ahead of the first rotation and unlocks after the claim. Both Conditions come before
    // the lock, so a rejected section ends the spin without the controls having been locked.
    const auto lock = [group = m_canvasGroup, runner = m_runner](bool locked) {
        if (group) group->SetInteractable(!locked);
        if (runner) runner->SetEnabled(!locked);
    };
    const int spinCount = m_spinCount;
    const auto center = At(m_centerRotations, variant);
    NodeList main{
        TreeNodes::Action([index = m_randomIndex, variant] { index->SetValue(variant); }),
        TreeNodes::Action([send = m_sendScreenInteractionAnalyticsEventCommand, scores] {
            if (send) SendLevelAnalytics([&] { send->Execute({"spin", Analytics::Screens::WinnersWheel, GameMode::Journey, scores}); });
        }),
        TreeNodes::Action([state, wheel, tier, sections, draw = GetRewardId(tier->Rewards)] {
            // RewardId sits in the profile's wheel data: it is written before the wheel turns and
            // cleared with the claim, so a spin broken off in between lands on the same section
            // next time instead of drawing again. With 8 sections a kept 3 is reused, a kept 9 is
            // logged and replaced, and -1 means nothing is kept.
            int index = wheel->RewardId;
            if (index >= sections) {
                Engine::Log::Error("Winners wheel: the kept section {} is not one of tier '{}' ({} sections); a new one is drawn", index, tier->Id,
                                   sections);
                index = -1;
            }
            if (index == -1) {
                // A single read, since another would draw again. A failed draw stores -1, so the
                // next spin tries anew.
                index = draw->Value();
                wheel->RewardId = index;
            }
            state->index = index;
        }),
        TreeNodes::Condition([state] {
            if (state->index >= 0) return true;
            Engine::Log::Error("Invalid reward id: {}", state->index);
            return false;
        }),
        TreeNodes::Action([state, tier] { state->section = tier->Rewards[static_cast<std::size_t>(state->index)]; }),
        TreeNodes::Condition([state, icons = m_rewardsIcons] {
            if (icons && icons->Find(state->section.Name())) return true;
            Engine::Log::Error("Invalid reward name: {}", state->section.Name());
            return false;
        }),
        TreeNodes::Action([state] { Engine::Log::Info("Reward: {} x{}", state->section.Name(), state->section.Amount()); }),
        Nodes::PlayHaptic(m_playOneShotHaptic, m_hapticsConfigurationProvider, Haptic::HapticConfig::EntryType::ContinueSpinningWW),
        Nodes::Sound(m_playOneShotEffect, PlayOneShotEffect::SoundEffect::WWSpin),
        Nodes::Play(m_loopEffect),
        TreeNodes::Action([lock] { lock(true); }),
        PlayAndWait(At(m_startRotations, variant)),
        std::make_shared<BehaviorTree::ParallelComplete>(NodeList{
            std::make_shared<BehaviorTree::FuncBehaviorTree<>>([state, center, spinCount, sections] {
                // 4 turns of 8 sections and index 3 make 4 * 8 + 3 = 35 ticks, each waited for
                // before the next. The list can only be made now that the index is known.
                NodeList ticks;
                const int count = spinCount * sections + state->index;
                for (int i = 0; i < count; ++i) ticks.push_back(PlayAndWait(center));
                return Sequence(std::move(ticks));
            }),
            std::make_shared<BehaviorTree::FuncBehaviorTree<>>([state, sections, duration = m_spinDuration, spinCount, target = m_wheel] {
                return std::make_shared<SpinWheelAction>(sections, state->index, duration, spinCount, target);
            }),
        }),
        TreeNodes::Action([state, sections, reel = At(m_finishReelRotations, variant)] {
            if (!reel) return;
            // 8 sections and index 3 give 45 * 3 = 135, so the reel goes from 135 to -225: one
            // full turn that ends on the orientation it began with. The values have to be set
            // before the next node starts the finish rotation.
            const int angle = sections == 0 ? 0 : (360 / sections) * state->index;
            reel->SetFrom({0, 0, static_cast<float>(angle)});
            reel->SetTo({0, 0, static_cast<float>(angle - 360)});
        }),
        PlayAndWait(At(m_finishRotations, variant)),
        Nodes::Play(m_winffect),
        Nodes::PlayHaptic(m_playOneShotHaptic, m_hapticsConfigurationProvider, Haptic::HapticConfig::EntryType::GetWWReward),
        Nodes::Sound(m_playOneShotEffect, PlayOneShotEffect::SoundEffect::WWReward),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([state, effects = m_winEffects] {
            // Win effects are listed by section, not by variant. A missing one yields an empty
            // action, so the Sequence goes on to the claim.
            const EffectRef effect = At(effects, state->index);
            if (!effect) {
                Engine::Log::Warning("Winners wheel: section {} has no win effect; none plays", state->index);
                return TreeNodes::Action([] {});
            }
            return Sequence({Nodes::Play(effect), Nodes::WaitWhilePlaying(effect)});
        }),
        Nodes::Complete(m_loopEffect),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([state, wheel, tier, level, claim = m_claimWinnersWheelRewardBehaviorTree] {
            // Execute builds the claim tree, and building it pays the reward; the node it returns
            // has yet to run and only presents it.
            NodePtr granted = claim->Execute(state->section);
            // Booked with the grant: whatever the claim's popup does next, the reward is paid once.
            wheel->TotalSpinsCount += 1;
            wheel->LevelStartedAt = level;
            wheel->RewardId = -1;
            // Subtracted, not reset: a progress of 7 with an amount of 5 leaves 2 for the next
            // spin. The amount is that of the tier held since Build.
            wheel->SetWinnersWheelProgress(wheel->WinnersWheelProgress() - tier->ProgressAmount);
            return granted;
        }),
        TreeNodes::Action([effects = m_endWinEffects] {
            // Started together and not waited for, so the unlock follows at once.
            for (const auto& effect : effects)
                if (effect) effect->Play();
        }),
        TreeNodes::Action([lock] { lock(false); }),
        SendSpinEndAnalytics(tier),
    };
    // The press effect runs beside the spin, so the wheel does not wait for the button to finish.
    return std::make_shared<BehaviorTree::Parallel>(NodeList{std::move(button), Sequence(std::move(main))});
}

} // namespace Client::Runtime
