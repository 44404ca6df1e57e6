/*
 * Gives a timer a pair of commands that differ only in the flag they pass to one shared helper.
 * Each command holds its own list, so the objects one shows need not be those the other hides.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::Runtime {

// Activates (Show) or deactivates (Hide) every object of m_content that still exists;
// missing and destroyed entries are skipped.
namespace TimerViewContent {
void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& content, bool active);
} // namespace TimerViewContent

class ShowTimerViewCommand final : public Commands::Engine::ComponentCommand<> {
public:
    // An empty list is valid and makes the command do nothing.
    std::vector<Engine::Ref<Engine::GameObject>> m_content;

    void Execute() override { TimerViewContent::SetActive(m_content, true); }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowTimerViewCommand>(*this); }
    // Clone copies the list with the references it had, so each entry is passed through the clone
    // map in place; hence the loop by reference.
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& object : m_content) map.Remap(object);
    }
};

class HideTimerViewCommand final : public Commands::Engine::ComponentCommand<> {
public:
    std::vector<Engine::Ref<Engine::GameObject>> m_content;

    void Execute() override { TimerViewContent::SetActive(m_content, false); }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideTimerViewCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& object : m_content) map.Remap(object);
    }
};

} // namespace Client::Runtime
