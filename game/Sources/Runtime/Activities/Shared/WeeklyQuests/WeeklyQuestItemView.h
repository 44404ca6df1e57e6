/*
 * Holds the scene references of one quest row so that other code can fill and animate it without
 * searching the scene. The view has no logic of its own: callers read a reference through its
 * accessor, check that it is set and then act on the object. InitWeeklyQuestItemBehaviorTree does
 * this for the icon, the texts, the bar and the claimed state. When a row is cloned, the copied
 * references are passed through the clone map.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/WeeklyQuests.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"
#include "packages/effects/Core/Effect.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"

namespace Client::Runtime {

// The bar animation of one quest row, run with the quest to show.
using WeeklyQuestProgressCommand = Commands::Engine::NoResponseComponentAsyncCommand<std::shared_ptr<WeeklyQuestData>>;

// One quest row: icon, stars, description, progress bar with its "{progress}/{target}" label,
// the checkbox of a claimed quest and the effects of the progress display. The goal popup's
// quest line sets only the description, the bar and the label; every other field may be empty.
class WeeklyQuestItemView final : public Engine::Behaviour {
public:
    // Leaving this empty also skips the icon lookup when the row is filled.
    Engine::Ref<Engine::Image> m_questIcon;
    Engine::Ref<Engine::TextLabel> m_starsText;
    Engine::Ref<Engine::TextLabel> m_questDescription;
    // Filled with a fraction of the target, not a count: 5 of 20 is 0.25. The object of its fill
    // rectangle is switched separately, by whether there is any progress.
    Engine::Ref<Engine::Slider> m_progressBar;
    Engine::Ref<Engine::TextLabel> m_progressText;
    Engine::Ref<WeeklyQuestProgressCommand> m_showProgressCommand;
    // Works as a pair with m_starsReward: filling a claimed quest's row activates this object and
    // deactivates the other.
    Engine::Ref<Engine::GameObject> m_completeCheckbox;
    Engine::Ref<Engine::GameObject> m_starsReward;
    Engine::Ref<Effects::Effect<>> m_starFlyEffect;
    Engine::Color m_completedQuestColor{0.22f, 0.40f, 0.27f, 0.96f};
    std::vector<Engine::Ref<Engine::Image>> m_backgroundImages;
    // Declared with its concrete tween type, unlike the plain Effect references, so callers can
    // reach what that type adds.
    Engine::Ref<Effects::Tween::TransformationTweenEffect> m_moveToPositionEffect;
    Engine::Ref<Effects::Effect<>> m_moveDownEffect;
    Engine::Ref<Effects::Effect<>> m_scaleUpEffect;
    Engine::Ref<Effects::Tween::BaseTweenEffect> m_scaleDownEffect;
    // A plain string with no accessor; Clone copies it and it needs no remapping.
    std::string QuestID; // the quest type the row shows

    // This and the accessors below that return a reference hand out the field itself, unchecked.
    // Test the Ref before use, and do not keep the returned reference longer than the view lives.
    const Engine::Ref<Engine::Image>& QuestIcon() const noexcept { return m_questIcon; }
    const Engine::Ref<Engine::TextLabel>& StarsText() const noexcept { return m_starsText; }
    const Engine::Ref<Engine::TextLabel>& QuestDescription() const noexcept { return m_questDescription; }
    const Engine::Ref<Engine::Slider>& ProgressBar() const noexcept { return m_progressBar; }
    const Engine::Ref<Engine::TextLabel>& ProgressText() const noexcept { return m_progressText; }
    const Engine::Ref<WeeklyQuestProgressCommand>& ShowProgressCommand() const noexcept { return m_showProgressCommand; }
    const Engine::Ref<Engine::GameObject>& CompleteCheckbox() const noexcept { return m_completeCheckbox; }
    const Engine::Ref<Engine::GameObject>& StarsReward() const noexcept { return m_starsReward; }
    const Engine::Ref<Effects::Effect<>>& StarFlyEffect() const noexcept { return m_starFlyEffect; }
    // Returned by value, so a caller that changes the colour changes only its copy.
    Engine::Color CompletedQuestColor() const noexcept { return m_completedQuestColor; }
    const std::vector<Engine::Ref<Engine::Image>>& BackgroundImages() const noexcept { return m_backgroundImages; }
    const Engine::Ref<Effects::Tween::TransformationTweenEffect>& MoveToPositionEffect() const noexcept { return m_moveToPositionEffect; }
    const Engine::Ref<Effects::Effect<>>& MoveDownEffect() const noexcept { return m_moveDownEffect; }
    const Engine::Ref<Effects::Effect<>>& ScaleUpEffect() const noexcept { return m_scaleUpEffect; }
    const Engine::Ref<Effects::Tween::BaseTweenEffect>& ScaleDownEffect() const noexcept { return m_scaleDownEffect; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyQuestItemView>(*this); }
    // Every Ref field needs its line here. One left out would keep the value that Clone copied,
    // which refers to the original row's object.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_questIcon);
        map.Remap(m_starsText);
        map.Remap(m_questDescription);
        map.Remap(m_progressBar);
        map.Remap(m_progressText);
        map.Remap(m_showProgressCommand);
        map.Remap(m_completeCheckbox);
        map.Remap(m_starsReward);
        map.Remap(m_starFlyEffect);
        // By reference, so that the list's own entries are changed and not copies of them.
        for (auto& image : m_backgroundImages) map.Remap(image);
        map.Remap(m_moveToPositionEffect);
        map.Remap(m_moveDownEffect);
        map.Remap(m_scaleUpEffect);
        map.Remap(m_scaleDownEffect);
    }
};

} // namespace Client::Runtime
