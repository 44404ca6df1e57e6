#pragma once

#include <memory>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/ScrollRect.h"

namespace Client::Runtime {

class BundleItemDotView;

// A horizontal pager over a scroll view whose content holds one child per page.
// - Init (at Start, and again whenever the pages change): counts the pages (children not being
//   destroyed), lays them side by side one view wide, page i at i / (pages - 1) of the scroll
//   range (a lone page at 0), remembers the scroll position and forgets the dots.
// - While not scrolling: the primary pointer going down anywhere remembers the position; going
//   up moves the target one page on (moved right of the remembered position) or back (left)
//   when the move is over SwipeThreshold, else to the nearest page (the first of equals),
//   clamped to the pages; then the dots under m_dotsParent (collected once after each Init)
//   show the target, and the view glides there: each frame by clamp(dt × ScrollSpeed, 0, 1) of
//   the remaining distance until within 0.001, then exactly.
// - With no page a release does nothing. Switched off mid-glide, it is ready again when back.
class BundleScrollSnap final : public Engine::Behaviour {
public:
    static constexpr float ScrollSpeed = 15.0f;
    static constexpr float SwipeThreshold = 0.05f;
    static constexpr float ArrivedDistance = 0.001f;

    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Transform> m_contentTransform;
    Engine::Ref<Engine::Transform> m_dotsParent;

    void Init();

    int TotalPages() const noexcept { return m_totalPages; }
    const std::vector<float>& PagePositions() const noexcept { return m_pagePositions; }
    int TargetPageIndex() const noexcept { return m_targetPageIndex; }
    bool IsScrolling() const noexcept { return m_isScrolling; }

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_scrollRect);
        map.Remap(m_contentTransform);
        map.Remap(m_dotsParent);
    }

protected:
    void Start() override { Init(); }
    void Update() override;
    void OnDisable() override;

private:
    float Position();
    void Release();
    void LayOutPages(const std::vector<Engine::Transform*>& pages);
    void ShowDots();
    Engine::Routine SmoothScrollTo(float target);

    int m_totalPages = 0;
    std::vector<float> m_pagePositions;
    int m_targetPageIndex = 0;
    bool m_isScrolling = false;
    float m_initialPosition = 0.0f;
    std::vector<Engine::Ref<BundleItemDotView>> m_dots; // empty until the first release after Init
    Engine::RoutineHandle m_scroll;
};

} // namespace Client::Runtime
