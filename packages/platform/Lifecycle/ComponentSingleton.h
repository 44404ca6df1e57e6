#pragma once

#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/TypeName.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"

namespace SolVendar {

// A component that publishes its one instance. On Awake a live earlier instance logs
// "Singleton '<T>' trying initialise twice!"; the new one becomes Instance either way. A
// destroyed instance reads as none.
template <typename T>
class ComponentSingleton : public Engine::Behaviour {
public:
    static Engine::Ref<T> Instance() { return s_instance; }

protected:
    void Awake() override {
        if (s_instance.Get()) {
            std::string line = "Singleton '";
            line.append(ShortName());
            line.append("' trying initialise twice!");
            Engine::Log::Write(Engine::LogLevel::Error, std::move(line));
        }
        s_instance = Engine::Ref<T>(static_cast<T*>(this));
    }

private:
    static std::string ShortName() {
        const std::string& name = Engine::TypeNameOf<T>();
        const std::size_t colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

    static inline Engine::Ref<T> s_instance;
};

} // namespace SolVendar
