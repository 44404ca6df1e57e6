#pragma once

#include <memory>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// The parts of one item view of the daily-rewards popup:
// - the looks: the active and inactive backgrounds, and the connector's sprites (towards a
//   claimable item, from the item just claimed, and the plain one);
// - the reward's amount label and picture;
// - the claimed mark, the free item's claim button, the locked mark and the video claim button;
// - the connectors above and below the item (ArrowBottom leads to the next item) and the
//   background image.
class DailyRewardItemView final : public Engine::Behaviour {
public:
    std::shared_ptr<Engine::Sprite> m_activeBackground;
    std::shared_ptr<Engine::Sprite> m_inactiveBackground;
    std::shared_ptr<Engine::Sprite> m_previousActiveArrow;
    std::shared_ptr<Engine::Sprite> m_nextActiveArrow;
    std::shared_ptr<Engine::Sprite> m_arrowBlue;
    Engine::Ref<Engine::TextLabel> m_rewardValueText;
    Engine::Ref<Engine::GameObject> m_collectedView;
    Engine::Ref<Engine::GameObject> m_freeCollectButtonObject;
    Engine::Ref<Engine::GameObject> m_collectRvInactiveObject;
    Engine::Ref<Engine::GameObject> m_collectRvButtonObject;
    Engine::Ref<Engine::Image> m_arrowTop;
    Engine::Ref<Engine::Image> m_arrowBottom;
    Engine::Ref<Engine::Image> m_background;
    Engine::Ref<Engine::Image> m_rewardImage;

    const std::shared_ptr<Engine::Sprite>& ActiveBackground() const noexcept { return m_activeBackground; }
    const std::shared_ptr<Engine::Sprite>& InactiveBackground() const noexcept { return m_inactiveBackground; }
    const std::shared_ptr<Engine::Sprite>& PreviousActiveArrow() const noexcept { return m_previousActiveArrow; }
    const std::shared_ptr<Engine::Sprite>& NextActiveArrow() const noexcept { return m_nextActiveArrow; }
    const std::shared_ptr<Engine::Sprite>& ArrowBlue() const noexcept { return m_arrowBlue; }
    const Engine::Ref<Engine::TextLabel>& RewardValueText() const noexcept { return m_rewardValueText; }
    const Engine::Ref<Engine::GameObject>& CollectedView() const noexcept { return m_collectedView; }
    const Engine::Ref<Engine::GameObject>& FreeCollectButtonObject() const noexcept { return m_freeCollectButtonObject; }
    const Engine::Ref<Engine::GameObject>& CollectRvInactiveObject() const noexcept { return m_collectRvInactiveObject; }
    const Engine::Ref<Engine::GameObject>& CollectRvButtonObject() const noexcept { return m_collectRvButtonObject; }
    const Engine::Ref<Engine::Image>& ArrowTop() const noexcept { return m_arrowTop; }
    const Engine::Ref<Engine::Image>& ArrowBottom() const noexcept { return m_arrowBottom; }
    const Engine::Ref<Engine::Image>& Background() const noexcept { return m_background; }
    const Engine::Ref<Engine::Image>& RewardImage() const noexcept { return m_rewardImage; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyRewardItemView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_rewardValueText);
        map.Remap(m_collectedView);
        map.Remap(m_freeCollectButtonObject);
        map.Remap(m_collectRvInactiveObject);
        map.Remap(m_collectRvButtonObject);
        map.Remap(m_arrowTop);
        map.Remap(m_arrowBottom);
        map.Remap(m_background);
        map.Remap(m_rewardImage);
    }
};

} // namespace Client::Runtime
