#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scenes/Behaviour.h"

namespace Engine {

// A stand-in for the animation state machine: it keeps the parameters written (triggers,
// bools, floats, ints, by name), the state asked for by Play and the speed, and records each
// call ("SetBool Open true", "SetTrigger Show", ...). Nothing is animated. Reading a
// parameter never written gives false or 0.
class Animator final : public Behaviour {
public:
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const { return m_triggers.count(std::string(name)) != 0; }
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    const std::string& CurrentState() const noexcept { return m_state; }
    float Speed() const noexcept { return m_speed; }
    void SetSpeed(float speed) noexcept { m_speed = speed; }

    const std::vector<std::string>& Calls() const noexcept { return m_calls; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Animator>(*this); }

private:
    std::set<std::string> m_triggers;
    std::map<std::string, bool, std::less<>> m_bools;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, int, std::less<>> m_ints;
    std::string m_state;
    float m_speed = 1.0f;
    std::vector<std::string> m_calls;
};

} // namespace Engine
