/*
 * Animates the current milestone's slider from where it stands to the track's progress and, when
 * it ends full, marks that milestone's view as received. It reads the player's data and writes
 * nothing back, so the calling tree must set PreviousRewardProgress itself, after this task
 * completes.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeProgressUpdateCommand.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tweens.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeTrack.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

void DailyChallengeProgressUpdateCommand::Inject(Engine::DiContainer& container) {
    ComponentAsyncCommand::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

Engine::Task<> DailyChallengeProgressUpdateCommand::Execute(Engine::CancellationToken) {
    const DailyChallengeData& data = Engine::Deref(Engine::Deref(m_playerProfile, "m_playerProfile").DailyChallengeData(), "DailyChallengeData");
    if (data.PreviousRewardProgress == data.RewardProgress()) co_return;
    const DailyChallengeWindowView& view = Engine::Deref(m_view, "m_view");
    const DailyChallengeTrack::Milestones& track = DailyChallengeTrack::Of(data);
    const int r = data.ReceivedRewardsNum;
    // An out-of-range count ends the task quietly here; the tree's Build logs it.
    if (r < 0 || r >= static_cast<int>(track.size()) || r >= static_cast<int>(view.ProgressSliders().size())) co_return;
    const Engine::Ref<Engine::Slider> slider = view.ProgressSliders()[static_cast<std::size_t>(r)];
    if (!slider) co_return;
    const Engine::Ref<MilestoneView> milestone =
        r < static_cast<int>(view.MilestoneViews().size()) ? view.MilestoneViews()[static_cast<std::size_t>(r)] : Engine::Ref<MilestoneView>();

    Engine::TaskCompletionSource<void> filled;
    // With SetSpeedBased the third argument is a speed: going from 0.25 to 0.75 at 1.0 takes half
    // a second.
    Engine::Tween tween = Engine::Tweens::SliderValue(slider, DailyChallengeTrack::Fill(track, r, data.RewardProgress()), m_fillSpeed);
    tween.SetSpeedBased(true).SetEase(Engine::Ease::Linear).SetTarget(Engine::Ref<Engine::Object>(slider->GetGameObject()));
    tween.OnComplete([filled] { filled.TrySetResult(); });
    // A killed tween must also set the result, or the awaiting tree would never resume;
    // TrySetResult tolerates the second call when both callbacks fire.
    tween.OnKill([filled] { filled.TrySetResult(); });
    co_await filled.Task();
    // The slider is tested again because it may have been destroyed during the await. A value
    // below 1 means a partly filled segment or a tween killed early, and then the milestone stays
    // unmarked.
    if (!slider || slider->Value() < 1.0f || !milestone) co_return;
    if (milestone->RewardCheckbox()) milestone->RewardCheckbox()->SetActive(true);
    if (milestone->CanvasGroup()) milestone->CanvasGroup()->SetAlpha(milestone->ReceivedRewardAlpha());
}

} // namespace Client::Runtime
