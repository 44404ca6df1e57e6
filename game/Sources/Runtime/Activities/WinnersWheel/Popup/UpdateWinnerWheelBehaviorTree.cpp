/*
 * Lays out the popup for the tier in force: the text and the button, the progress bar with its
 * label, and one view for each reward that has one. Build fixes the tier, the section angle and
 * the list of steps, while the progress is read anew as the steps run. The reward views are hidden
 * first and then filled and shown one by one, so views beyond the tier's rewards stay hidden.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/Popup/UpdateWinnerWheelBehaviorTree.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Math/Quaternion.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelTier.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

// For "infinite_life" the amount is in seconds: 7200 gives "2hrs", 3600 "1hr" and 1800 "30m".
// Whole hours are kept and the rest is dropped, so 9000 also gives "2hrs". For other rewards 3
// gives "x3", and 1 or less gives an empty text.
std::string UpdateWinnerWheelBehaviorTree::GetAmountText(const WinnersWheelRewardConfig& section) {
    const int amount = section.Amount();
    if (section.Name() == "infinite_life") {
        const double hours = amount / 3600.0;
        if (hours > 1) return fmt::format("{}hrs", static_cast<long long>(hours));
        // The equality is exact here, since 3600 / 3600.0 is 1 without rounding.
        if (hours == 1) return "1hr";
        return fmt::format("{}m", (amount / 60) % 60);
    }
    return amount >= 2 ? fmt::format("x{}", amount) : std::string();
}

std::string UpdateWinnerWheelBehaviorTree::MissingText(int missing) {
    return "Win " + fmt::format("{} ", missing) + "more levels to Spin the Wheel!";
}

void UpdateWinnerWheelBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    // Each view is remapped, so that a clone fills its own sections and not those of the object it
    // was copied from.
    for (auto& view : m_rewardViews) map.Remap(view);
    map.Remap(m_text);
    map.Remap(m_activeButton);
    map.Remap(m_progress);
    map.Remap(m_progressText);
    map.Remap(m_buttonActivationEffect);
}

void UpdateWinnerWheelBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_getCurrentConfigurationCommand, container);
}

BehaviorTree::NodePtr UpdateWinnerWheelBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const WinnersWheelTier::TierPtr tier =
        Engine::Deref(m_getCurrentConfigurationCommand, "m_getCurrentConfigurationCommand").Execute(Engine::Deref(profile, "m_playerProfile"));
    if (!tier) return WinnersWheelTier::Missing("the popup's layout");
    // The sections share the full circle: 8 rewards give -45 degrees each, so the section at index
    // 3 is turned to -135. The empty case avoids a division by zero.
    const float angle = tier->Rewards.empty() ? 0.0f : -360.0f / static_cast<float>(tier->Rewards.size());
    BehaviorTree::NodeList steps{
        TreeNodes::Action([text = m_text] { TreeNodes::SetActive(Engine::Ref<Engine::GameObject>(&text->GetGameObject()), true); }),
        TreeNodes::Action([button = m_activeButton, effect = m_buttonActivationEffect, text = m_text, profile, tier] {
            const int progress = WinnersWheelTier::Progress(*profile);
            if (progress >= tier->ProgressAmount) {
                TreeNodes::SetActive(button, true);
                if (effect) {
                    // A run still in progress is brought to its end before the effect is played
                    // afresh.
                    effect->Complete();
                    effect->Play();
                }
                text->SetText(SpinText);
            } else {
                TreeNodes::SetActive(button, false);
                // The progress is below the amount in this branch, so the number is at least 1: 7
                // of 10 gives 3.
                text->SetText(MissingText(tier->ProgressAmount - progress));
            }
        }),
        TreeNodes::Action([slider = m_progress, profile, tier] { slider->SetValue(WinnersWheelTier::Fill(*profile, *tier)); }),
        TreeNodes::Action([label = m_progressText, profile, tier] {
            label->SetText(fmt::format("{} / {}", WinnersWheelTier::Reached(*profile, *tier), tier->ProgressAmount));
        }),
        TreeNodes::Action([views = m_rewardViews] {
            for (const auto& view : views)
                if (view) view->GetGameObject().SetActive(false);
        }),
    };
    for (std::size_t i = 0; i < tier->Rewards.size(); ++i) {
        if (i >= m_rewardViews.size()) break; // sections beyond the views are not shown
        // One step per section. The index and the angle are captured by value, because the step
        // runs after this loop has ended.
        steps.push_back(TreeNodes::Action([views = m_rewardViews, icons = m_rewardsIcons, tier, i, angle] {
            if (!views[i]) return;
            // A failure is kept to its own section, so the remaining ones are still laid out. The
            // view was hidden by an earlier step and is activated only after its icon and count
            // are set, so an error in those leaves it hidden.
            try {
                WinnersWheelRewardView& view = *views[i];
                const WinnersWheelRewardConfig& section = tier->Rewards[i];
                // Without an icon source the sprite is cleared, so no earlier picture stays on the
                // section.
                if (icons) icons->SetIcon(view.Icon, section.Name());
                else if (view.Icon) view.Icon->SetSprite(nullptr);
                if (view.Count) view.Count->SetText(GetAmountText(section));
                view.GetGameObject().SetActive(true);
                TreeNodes::SetActive(view.Special, section.Special());
                view.GetGameObject().GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, angle * static_cast<float>(i)));
            } catch (const std::exception& e) {
                Engine::Log::Error("Winners wheel: section {} is not shown: {}", i, e.what());
            }
        }));
    }
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
