#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <cstdint>

#include "engine/Routines/Routine.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"

namespace BehaviorTree::Engine {

// Ticks a tree from a frame-stepped routine of this component.
// - Run: Status reads Running from the start, OnStart and the first tick happen inside
//   the call (a tree that ends there is done before Run returns, with no routine started);
//   while the tree answers Running it is ticked again at the end of every frame (EndOfFrame), after every fixed
//   step (FixedStep) or every m_updateTime seconds of game time (Custom, read at Run).
//   A finished tree gets OnEnd; Status keeps Success or Failure.
// - RestartWhenCompleted: after a finished run, pause m_timoutBetweenRepeats seconds (one
//   wait of the chosen kind when not above 0), then start again if the flag is still set.
// - Run while Status is Running is refused with an error; during the pause between repeats
//   it logs a warning, stops the old run and starts the new tree.
// - Stop ends the routine, ends a tree that has not been ended yet, Status = Success.
// - Deactivating or destroying the object ends the routine silently: the tree gets no
//   OnEnd and Run stays refused while Status reads Running, until Stop.
class BehaviorTreeYieldInstruction : public BehaviorTreeRunInstruction {
public:
    enum class UpdateType : std::uint8_t { EndOfFrame = 0, FixedStep = 1, Custom = 2 };

    bool RestartWhenCompleted = false;
    UpdateType m_updateType = UpdateType::EndOfFrame;
    float m_updateTime = 0.5f;           // seconds; only with Custom
    float m_timoutBetweenRepeats = 0.0f; // seconds; only with RestartWhenCompleted

    BehaviorTreeYieldInstruction() = default;
    // A copy (Instantiate) takes the settings and starts idle.
    BehaviorTreeYieldInstruction(const BehaviorTreeYieldInstruction& other)
        : BehaviorTreeRunInstruction(other),
          RestartWhenCompleted(other.RestartWhenCompleted),
          m_updateType(other.m_updateType),
          m_updateTime(other.m_updateTime),
          m_timoutBetweenRepeats(other.m_timoutBetweenRepeats) {}

    void Run(NodePtr tree) override;
    void Stop() override;

    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<BehaviorTreeYieldInstruction>(*this);
    }

private:
    enum class Step : std::uint8_t {
        Ticking, // the tree answered Running
        Ended,   // the tree finished and got its OnEnd
        Stopped, // a step threw, or it stopped or replaced the run
    };
    // OnStart and the first tick of a repetition, Status Running from its start.
    Step StartRepetition(std::uint64_t run);
    // One tick, and OnEnd when the tree finishes.
    Step Tick(std::uint64_t run);
    // What is left of a run after `step`: the ticks while Ticking, the pause and the repeats.
    ::Engine::Routine Process(std::uint64_t run, Step step);
    // Runs one step of the tree; on an exception ends the run and returns false.
    template <typename F>
    bool Guarded(std::uint64_t run, F&& step, bool endOnError);
    void Release() noexcept;

    bool m_hasProcess = false;
    ::Engine::RoutineHandle m_process;
    ::Engine::Wait m_instruction = ::Engine::Wait::EndOfFrame();
    NodePtr m_targetNode;
    TreeDriveLease m_lease;     // held with m_targetNode
    bool m_targetEnded = false; // the held tree already got its OnEnd (pause between repeats)
    std::uint64_t m_run = 0;    // bumped by every Run and Stop; a routine of an older run quits
};

} // namespace BehaviorTree::Engine
