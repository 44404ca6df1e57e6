#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {

enum class NavMeshPathStatus : int { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };
enum class ObstacleAvoidanceType : int {
    NoObstacleAvoidance = 0, LowQualityObstacleAvoidance = 1, MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3, HighQualityObstacleAvoidance = 4,
};

// A path over the navigation mesh: its corner points.
class NavMeshPath final {
public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

struct NavMeshBuildSettings {
    int agentTypeID = 0;
};

// The navigation settings: agent types by id and name ("Humanoid", id 0, built in).
struct NavMesh {
    static int GetSettingsCount();
    static NavMeshBuildSettings GetSettingsByIndex(int index); // ArgumentOutOfRangeError
    // Empty for an unknown id.
    static std::string GetSettingsNameFromID(int agentTypeID);
    // Adds an agent type; returns its settings.
    static NavMeshBuildSettings CreateSettings(std::string name);
    // Back to the built-in type only.
    static void ResetSettings();
};

// A stand-in for a navigation agent: keeps its settings and destination, answers
// SetDestination (accepted while on the mesh) and reports a straight path from its
// position to the destination; it never moves. Calls are recorded.
class NavMeshAgent final : public Behaviour {
public:
    Vector3 Destination() const noexcept { return m_destination; }
    // Asks the agent to go to `destination`; false (nothing changed) when off the mesh.
    bool SetDestination(Vector3 destination);
    bool HasPath() const noexcept { return m_hasPath; }
    void ResetPath();
    // A fresh copy of the current path at every call.
    std::shared_ptr<NavMeshPath> Path() const;
    float RemainingDistance() const;
    bool Warp(Vector3 position);

    bool IsOnNavMesh() const noexcept { return m_onNavMesh; }
    void SetIsOnNavMesh(bool on) noexcept { m_onNavMesh = on; }
    bool IsStopped() const noexcept { return m_stopped; }
    void SetIsStopped(bool stopped) noexcept { m_stopped = stopped; }
    bool UpdatePosition() const noexcept { return m_updatePosition; }
    void SetUpdatePosition(bool update) noexcept { m_updatePosition = update; }
    Vector3 Velocity() const noexcept { return m_velocity; }
    void SetVelocity(Vector3 v) noexcept { m_velocity = v; }
    float Speed() const noexcept { return m_speed; }
    void SetSpeed(float s) noexcept { m_speed = s; }
    ObstacleAvoidanceType GetObstacleAvoidanceType() const noexcept { return m_avoidance; }
    void SetObstacleAvoidanceType(ObstacleAvoidanceType type) noexcept { m_avoidance = type; }
    int AvoidancePriority() const noexcept { return m_priority; }
    void SetAvoidancePriority(int priority) noexcept { m_priority = priority; }
    int AreaMask() const noexcept { return m_areaMask; }
    void SetAreaMask(int mask) noexcept { m_areaMask = mask; }
    int AgentTypeID() const noexcept { return m_agentType; }
    void SetAgentTypeID(int id) noexcept { m_agentType = id; }

    const std::vector<std::string>& Calls() const noexcept { return m_calls; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<NavMeshAgent>(*this); }

private:
    Vector3 m_destination;
    bool m_hasPath = false;
    bool m_onNavMesh = true;
    bool m_stopped = false;
    bool m_updatePosition = true;
    Vector3 m_velocity;
    float m_speed = 3.5f;
    ObstacleAvoidanceType m_avoidance = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int m_priority = 50;
    int m_areaMask = -1;
    int m_agentType = 0;
    std::vector<std::string> m_calls;
};

} // namespace Engine
