#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Slider.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/SliderFillEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/TextCounterEffect.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The chapter progress bar, run at every ChapterProgressState change. p (the stored
// "previous_progress" as a percentage) is fixed at build. The fill, text and bar effects are
// completed first; then for a progress of exactly 1 the bar fills at once and the label shows
// p → 100 at once; for exactly 0 both jump to 0; otherwise the fill and the label (from the
// slider's percentage to the progress's) run for AnimationDelay seconds. The bar effect plays
// after each update. The durations are set when their step runs. The state is injected unless
// set.
class ShowChapterProgressBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr float AnimationDelay = 0.375f;

    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<SliderFillEffect> m_chapterProgressFillEffect;
    Engine::Ref<Effects::Tween::TextCounterEffect> m_textProgressEffect;
    Engine::Ref<Effects::Effect<>> m_chapterProgressBarEffect;
    std::shared_ptr<ChapterProgressState> m_chapterProgressState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowChapterProgressBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_slider);
        map.Remap(m_chapterProgressFillEffect);
        map.Remap(m_textProgressEffect);
        map.Remap(m_chapterProgressBarEffect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
