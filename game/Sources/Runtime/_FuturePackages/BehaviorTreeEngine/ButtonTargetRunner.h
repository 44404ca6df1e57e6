#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/Runners/BehaviorTreeTargetRunner.h"
#include "engine/Core/Event.h"
#include "engine/Ui/Button.h"

namespace Client::Runtime {

// Runs its tree, built from Target, on each click of m_button while the component is
// enabled (listening from OnEnable to OnDisable).
template <typename T>
class ButtonTargetRunner : public BehaviorTree::Engine::BehaviorTreeTargetRunner<T> {
public:
    ::Engine::Ref<::Engine::Button> m_button;

protected:
    void OnEnable() override {
        m_listener = m_button->onClick.Connect([self = ::Engine::Ref<ButtonTargetRunner>(this)] {
            if (ButtonTargetRunner* runner = self.Get()) runner->Execute();
        });
    }
    void OnDisable() override { m_listener.Disconnect(); }
    void RemapReferences(const ::Engine::CloneMap& map) override {
        BehaviorTree::Engine::BehaviorTreeTargetRunner<T>::RemapReferences(map);
        map.Remap(m_button);
    }

private:
    struct Listener {
        Listener() = default;
        Listener(const Listener&) noexcept {} // a copied component starts without a listener
        Listener& operator=(::Engine::Connection connection) {
            this->connection = std::move(connection);
            return *this;
        }
        void Disconnect() noexcept { connection.Disconnect(); }
        ::Engine::Connection connection;
    };
    Listener m_listener;
};

} // namespace Client::Runtime
