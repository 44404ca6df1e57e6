#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowInfoOverlayTree.h"

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

void ShowInfoOverlayTree::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_dailyChallengeWindowView); }

BehaviorTree::NodePtr ShowInfoOverlayTree::Build() {
    return TreeNodes::Action([view = m_dailyChallengeWindowView] {
        Engine::Deref(Engine::Deref(view, "m_dailyChallengeWindowView").InfoOverlay(), "InfoOverlay").SetActive(true);
    });
}

} // namespace Client::Runtime
