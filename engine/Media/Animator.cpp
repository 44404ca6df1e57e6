/*
 * Keeps each kind of parameter in its own container, so a float and an integer may share a name,
 * and appends every write to one log that preserves the order across kinds. Getters neither insert
 * nor log.
 */
#include "engine/Media/Animator.h"

#include <fmt/format.h>

namespace Engine {

void Animator::SetTrigger(std::string_view name) {
    // Setting a trigger that is already set changes nothing in the set, but the call is still
    // logged.
    m_triggers.emplace(name);
    m_calls.push_back(fmt::format("SetTrigger {}", name));
}

void Animator::ResetTrigger(std::string_view name) {
    m_triggers.erase(std::string(name));
    m_calls.push_back(fmt::format("ResetTrigger {}", name));
}

void Animator::SetBool(std::string_view name, bool value) {
    m_bools[std::string(name)] = value;
    m_calls.push_back(fmt::format("SetBool {} {}", name, value ? "true" : "false"));
}

bool Animator::GetBool(std::string_view name) const {
    // The map's transparent comparator accepts the string_view directly, so no temporary string is
    // built.
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    m_floats[std::string(name)] = value;
    m_calls.push_back(fmt::format("SetFloat {} {}", name, value));
}

float Animator::GetFloat(std::string_view name) const {
    auto it = m_floats.find(name);
    return it != m_floats.end() ? it->second : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    m_ints[std::string(name)] = value;
    m_calls.push_back(fmt::format("SetInteger {} {}", name, value));
}

int Animator::GetInteger(std::string_view name) const {
    auto it = m_ints.find(name);
    return it != m_ints.end() ? it->second : 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // Only the name is stored; layer and normalizedTime appear just in the log.
    m_state = std::string(stateName);
    m_calls.push_back(fmt::format("Play {} {} {}", stateName, layer, normalizedTime));
}

} // namespace Engine
