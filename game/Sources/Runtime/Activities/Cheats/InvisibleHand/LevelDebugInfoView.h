#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Cheats {

// The level information overlay drawn over the board: the bank refresh count, the last and
// next hand algorithm, the kind of each offered stack (one image per hand slot, all under one
// parent), the per-cell fitness and stack labels (made later by the overlay's update tree, in
// board order), the colours' fitness, the move notes and the level's identity. The scene sets
// every field except the two label lists. Its wake-up does nothing.
class LevelDebugInfoView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_currentBrcText;
    Engine::Ref<Engine::TextLabel> m_lastHandText;
    Engine::Ref<Engine::TextLabel> m_nextHandText;
    std::vector<Engine::Ref<Engine::Image>> m_stackInfoColors;
    Engine::Ref<Engine::GameObject> m_tileFitnessParent;
    Engine::Ref<Engine::GameObject> m_stacksInfoParent;
    Engine::Ref<Engine::TextLabel> m_colorsFitnessText;
    Engine::Ref<Engine::TextLabel> m_movesInfoText;
    Engine::Ref<Engine::TextLabel> m_levelInfo;

    const Engine::Ref<Engine::TextLabel>& CurrentBrcText() const noexcept { return m_currentBrcText; }
    const Engine::Ref<Engine::TextLabel>& LastHandText() const noexcept { return m_lastHandText; }
    const Engine::Ref<Engine::TextLabel>& NextHandText() const noexcept { return m_nextHandText; }
    const std::vector<Engine::Ref<Engine::Image>>& StackInfoColors() const noexcept { return m_stackInfoColors; }
    const Engine::Ref<Engine::GameObject>& TileFitnessParent() const noexcept { return m_tileFitnessParent; }
    const Engine::Ref<Engine::GameObject>& StacksInfoParent() const noexcept { return m_stacksInfoParent; }
    const Engine::Ref<Engine::TextLabel>& ColorsFitnessText() const noexcept { return m_colorsFitnessText; }
    const Engine::Ref<Engine::TextLabel>& MovesInfoText() const noexcept { return m_movesInfoText; }
    const Engine::Ref<Engine::TextLabel>& LevelInfo() const noexcept { return m_levelInfo; }
    std::vector<Engine::Ref<Engine::TextLabel>>& FitnessTexts() noexcept { return m_fitnessTexts; }
    const std::vector<Engine::Ref<Engine::TextLabel>>& FitnessTexts() const noexcept { return m_fitnessTexts; }
    std::vector<Engine::Ref<Engine::TextLabel>>& StacksTexts() noexcept { return m_stacksTexts; }
    const std::vector<Engine::Ref<Engine::TextLabel>>& StacksTexts() const noexcept { return m_stacksTexts; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LevelDebugInfoView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_currentBrcText);
        map.Remap(m_lastHandText);
        map.Remap(m_nextHandText);
        for (auto& image : m_stackInfoColors) map.Remap(image);
        map.Remap(m_tileFitnessParent);
        map.Remap(m_stacksInfoParent);
        map.Remap(m_colorsFitnessText);
        map.Remap(m_movesInfoText);
        map.Remap(m_levelInfo);
        for (auto& label : m_fitnessTexts) map.Remap(label);
        for (auto& label : m_stacksTexts) map.Remap(label);
    }

private:
    std::vector<Engine::Ref<Engine::TextLabel>> m_fitnessTexts;
    std::vector<Engine::Ref<Engine::TextLabel>> m_stacksTexts;
};

} // namespace Client::Cheats
