/*
 * Keeps a process-wide table of agent types and the bookkeeping of a single agent's destination.
 * The NavMesh functions share one table and lock it for their whole body, whereas the agent's own
 * fields have no lock. On the agent, m_hasPath decides whether m_destination counts, and both Path
 * and RemainingDistance measure from the transform's current position.
 */
#include "engine/Media/NavMeshAgent.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"

namespace Engine {

namespace {

struct AgentTypes {
    std::mutex mutex;
    std::vector<std::pair<int, std::string>> types{{0, "Humanoid"}};
    int nextId = 1;
};

// A function-local static is built on first use, and the language makes that construction
// thread-safe.
AgentTypes& Types() {
    static AgentTypes types;
    return types;
}

} // namespace

int NavMesh::GetSettingsCount() {
    AgentTypes& t = Types();
    std::lock_guard lock(t.mutex);
    return static_cast<int>(t.types.size());
}

NavMeshBuildSettings NavMesh::GetSettingsByIndex(int index) {
    AgentTypes& t = Types();
    std::lock_guard lock(t.mutex);
    // The cast keeps the comparison signed.
    if (index < 0 || index >= static_cast<int>(t.types.size()))
        throw ArgumentOutOfRangeError(fmt::format("Navigation settings index {} is outside 0..{}.", index, t.types.size() - 1));
    return {t.types[static_cast<std::size_t>(index)].first};
}

std::string NavMesh::GetSettingsNameFromID(int agentTypeID) {
    AgentTypes& t = Types();
    std::lock_guard lock(t.mutex);
    for (const auto& [id, name] : t.types)
        if (id == agentTypeID) return name;
    return {};
}

NavMeshBuildSettings NavMesh::CreateSettings(std::string name) {
    AgentTypes& t = Types();
    std::lock_guard lock(t.mutex);
    // Ids come from a counter, not from the list position; the first created type gets 1, since 0
    // is taken by the built-in one.
    int id = t.nextId++;
    t.types.emplace_back(id, std::move(name));
    return {id};
}

void NavMesh::ResetSettings() {
    AgentTypes& t = Types();
    std::lock_guard lock(t.mutex);
    t.types = {{0, "Humanoid"}};
    t.nextId = 1;
}

bool NavMeshAgent::SetDestination(Vector3 destination) {
    m_calls.push_back(fmt::format("SetDestination {} {} {}", destination.x, destination.y, destination.z));
    // A refused request is still recorded, and an earlier destination and path stay in force.
    if (!m_onNavMesh) return false;
    m_destination = destination;
    m_hasPath = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    m_calls.push_back("ResetPath");
    // m_destination keeps its old value, so HasPath must be asked before relying on it.
    m_hasPath = false;
}

std::shared_ptr<NavMeshPath> NavMeshAgent::Path() const {
    auto path = std::make_shared<NavMeshPath>();
    if (m_hasPath) {
        path->corners = {GetTransform().Position(), m_destination};
        path->status = NavMeshPathStatus::PathComplete;
    }
    return path;
}

float NavMeshAgent::RemainingDistance() const {
    return m_hasPath ? Vector3::Distance(GetTransform().Position(), m_destination) : 0.0f;
}

bool NavMeshAgent::Warp(Vector3 position) {
    m_calls.push_back(fmt::format("Warp {} {} {}", position.x, position.y, position.z));
    // The path is left alone, so RemainingDistance is measured from the new position afterwards.
    GetTransform().SetPosition(position);
    return true;
}

} // namespace Engine
