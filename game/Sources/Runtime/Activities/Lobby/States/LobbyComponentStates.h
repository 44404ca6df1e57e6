#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::Runtime {

// A value held by a component of a lobby scene: the type's default with every load of it.
template <typename T>
class LobbyComponentState : public BehaviorTree::Engine::ComponentStateProperty<T> {
public:
    T Value() const override { return m_value; }
    void SetValue(T value) override { m_value = value; }

private:
    T m_value{};
};

// The delay the paratroopers' show reported, in seconds (0 at every load).
class LobbyHexidentsFlyDelayState final : public LobbyComponentState<double> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LobbyHexidentsFlyDelayState>(*this); }
};

// Set once the chapter view is ready (false at every load).
class LobbyInitChapterReadyState final : public LobbyComponentState<bool> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LobbyInitChapterReadyState>(*this); }
};

} // namespace Client::Runtime
