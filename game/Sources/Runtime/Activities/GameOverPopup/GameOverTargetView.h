#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// Shows a target view with its count: activates m_content and writes the number to m_text.
// Both references are asserted present when the component wakes.
class ShowGameOverTargetViewCommand final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_content;
    Engine::Ref<Engine::TextLabel> m_text;

    void Awake() override;
    void Execute(int count);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowGameOverTargetViewCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_content);
        map.Remap(m_text);
    }
};

// Deactivates m_content.
class HideGameOverTargetViewCommand final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_content;

    void Execute();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideGameOverTargetViewCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_content); }
};

// A target of the game-over popup whose count lives in the view (the eggs).
class GameOverTargetView final : public Engine::Behaviour {
public:
    Engine::Ref<ShowGameOverTargetViewCommand> Show;
    Engine::Ref<HideGameOverTargetViewCommand> Hide;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<GameOverTargetView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(Show);
        map.Remap(Hide);
    }
};

} // namespace Client::Runtime
