/*
 * Builds and runs the animation that takes the streak button from the wins it showed last to the
 * current ones. Build does the bookkeeping: it computes both fills, stores the new progress as
 * shown and prepares the texts, while the returned sequence only plays effects. Values needed from
 * before that store are captured by value; the current progress is read from the profile again
 * while the tree runs. Optional groups are wrapped in Succeed so that skipping one does not end
 * the sequence.
 */
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakLobbyButtonProgressBehaviorTree.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Shared/Streak/StreakMilestoneSegment.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakButtonProgressExtensions.h"
#include "game/Sources/Runtime/System/Scenes/OpenScenes.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;
using TreeNodes::Condition;

constexpr const char* ProgressWho = "StreakLobbyButtonProgressBehaviorTree";

// A sequence stops at its first failing child. Wrapping an inner sequence lets its condition skip
// just that group while the outer sequence goes on.
NodePtr Succeed(NodePtr node) { return std::make_shared<BehaviorTree::AlwaysSuccess>(std::move(node)); }

// Starts the effect without waiting for its end; a wait needs its own node. An unset effect does
// nothing.
template <typename E> NodePtr Play(Engine::Ref<E> effect) {
    return Action([effect = std::move(effect)] {
        if (effect) effect->Play();
    });
}
// An unset effect counts as not playing, so a wait on it ends at once instead of blocking the
// tree.
template <typename E> bool Playing(const Engine::Ref<E>& effect) { return effect && effect->IsPlaying(); }

bool PopupOpen() { return OpenScenes::OpenOrLoading(StreakLobbyButtonProgressBehaviorTree::PopupScene).IsValid(); }

} // namespace

void StreakLobbyButtonProgressBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_fillEffect);
    map.Remap(m_preparationEffect);
    for (auto& balloon : m_addBalloonEffects) map.Remap(balloon);
    map.Remap(m_textCounterEffect);
    map.Remap(m_levelUpTextMove);
    map.Remap(m_levelUpText);
    map.Remap(m_counterText);
    map.Remap(m_progress);
}

void StreakLobbyButtonProgressBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    if (!m_playOneShotEffect) m_playOneShotEffect = container.TryResolve<PlayOneShotEffect>();
}

void StreakLobbyButtonProgressBehaviorTree::Awake() {
    ComponentBehaviorTree::Awake();
    // A missing reference is logged and not thrown; the code that uses these references checks
    // each one for null.
    const auto require = [](bool set, const char* field) {
        if (!set) Engine::Log::Error("{}: {} is not set", ProgressWho, field);
    };
    require(static_cast<bool>(m_fillEffect), "m_fillEffect");
    require(static_cast<bool>(m_preparationEffect), "m_preparationEffect");
    require(static_cast<bool>(m_textCounterEffect), "m_textCounterEffect");
    require(static_cast<bool>(m_levelUpTextMove), "m_levelUpTextMove");
    require(static_cast<bool>(m_levelUpText), "m_levelUpText");
    require(static_cast<bool>(m_counterText), "m_counterText");
}

NodePtr StreakLobbyButtonProgressBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const NodePtr nothing = Action([] {});
    if (!profile || !profile->Streak() || !profile->Streak()->Id()) return nothing;
    Streak& streak = *profile->Streak();
    const auto configuration = StreakMilestoneSegment::ActiveConfiguration(&streak, m_streaksConfigurationProvider.get(), ProgressWho);
    if (!configuration) return nothing;

    const auto segment = StreakButtonProgressExtensions::SegmentOf(streak, *configuration);
    // Must be read before SetPrevLobbyButtonProgress below replaces it; the start fill, the
    // difference and the counter's start all come from this value.
    const int saved = streak.PrevLobbyButtonProgress();
    const float from = StreakButtonProgressExtensions::AdjustProgressValue(static_cast<float>(saved - segment.Start), segment.LevelCount);
    const float to =
        StreakButtonProgressExtensions::AdjustProgressValue(static_cast<float>(segment.StreakProgress - segment.Start), segment.LevelCount);
    // Set before the early return, so the bar and the counter show the saved state even when there
    // is nothing to animate.
    if (m_progress) m_progress->SetFillAmount(from);
    if (m_counterText) m_counterText->SetText(std::to_string(saved));
    if (segment.StreakProgress == saved) return nothing;

    const int diff = streak.Progress() - saved;
    // From 4 saved to 6 the text is "+2"; from 6 back to 0 it is "-6", where to_string supplies
    // the sign.
    if (m_levelUpText) m_levelUpText->SetText(diff >= 1 ? "+" + std::to_string(diff) : std::to_string(diff));
    // Stored while building and not at the end of the run, so a run that is stopped halfway does
    // not make the next build animate the same wins again.
    streak.SetPrevLobbyButtonProgress(streak.Progress());
    if (m_fillEffect) {
        m_fillEffect->SetFrom(from);
        m_fillEffect->SetTo(to);
    }

    const bool waitedAtBuild = segment.Unclaimed;
    // Compares with the captured old value, because the stored one already equals the new progress
    // by now. The progress is read at each call, so wins added after the build count too.
    const auto gained = [profile, saved] { return profile->Streak()->Progress() - saved; };
    // The first two conditions guard the whole group: if either fails, neither the preparation nor
    // a balloon plays and the tree goes on to the wait.
    NodeList balloons{
        Condition([] { return !PopupOpen(); }),
        Condition([profile, waitedAtBuild] { return Engine::DateTime::UtcNow() < profile->Streak()->EndDate() || waitedAtBuild; }),
        Succeed(std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([gained] { return gained() > 0; }),
            Play(m_preparationEffect),
            TreeNodes::WaitUntil([effect = m_preparationEffect] { return !Playing(effect); }),
        })),
    };
    // One balloon per win, up to the number of effects. A gain of 2 with three effects plays
    // balloons 0 and 1, and 2 > 2 stops the third. They start without waiting for one another.
    for (std::size_t j = 0; j < m_addBalloonEffects.size(); ++j)
        balloons.push_back(Succeed(std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([gained, j] { return gained() > static_cast<int>(j); }),
            Play(m_addBalloonEffects[j]),
        })));

    const auto counter = m_textCounterEffect;
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Succeed(std::make_shared<BehaviorTree::Sequence>(std::move(balloons))),
        TreeNodes::WaitUntil([effects = m_addBalloonEffects] {
            // With no balloon effects none_of is true, so the wait ends at once.
            return std::none_of(effects.begin(), effects.end(), [](const auto& effect) { return Playing(effect); });
        }),
        Succeed(std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([] { return !PopupOpen(); }),
            Action([sound = m_playOneShotEffect] {
                if (!sound) return;
                try {
                    // An exception from the sound is logged and swallowed here, so the counter and
                    // the fill still play.
                    sound->Play(PlayOneShotEffectIds::SoundEffect::LobbyEventAccent);
                } catch (...) {
                    Engine::Log::Exception(std::current_exception());
                }
            }),
        })),
        std::make_shared<BehaviorTree::Wait>(AccentWaitMilliseconds),
        Action([counter, saved] {
            // Both ends of the counter have to be set before it is played below.
            if (counter) counter->StartValue() = saved;
        }),
        Action([counter, profile] {
            if (counter) counter->EndValue() = profile->Streak()->Progress();
        }),
        Play(m_textCounterEffect),
        Play(m_fillEffect),
        Succeed(std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([diff] { return diff > 0; }),
            Play(m_levelUpTextMove),
        })),
    });
}

} // namespace Client::Runtime
