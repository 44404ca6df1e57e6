/*
 * Adds the player's figure, the progress strip and the commands that move them to the streak path,
 * with effects that leave text in one shared trace. A test sets up a streak, calls `LayOut`,
 * starts a command and steps game time; then it compares the trace, the figure's position and the
 * camera's height with what it expects. The animations and sounds end at once, so the time a move
 * takes does not come from them, while the fall and the jump are real effects with durations.
 */
#pragma once

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Enum.h"
#include "game/Sources/Runtime/Activities/Streak/Path/CreateStreakPlayerCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/JoinStreakCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/MovePlayerToStreakPointCommand.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakPathScene.h"

namespace Client::Runtime::Testing {

// Writes its name into a shared trace at every play and every completion; ends at once.
class StreakTraceEffect final : public Effects::Effect<> {
public:
    // Has to be set together with `trace` before the first play, since both calls below write
    // through the pointer unchecked.
    std::string name;
    std::shared_ptr<std::vector<std::string>> trace;
    Engine::Task<> PlayAsync() override {
        trace->push_back(name);
        co_return;
    }
    // A separate entry, so a test can tell an effect that was completed before being replayed
    // ("item1.complete", "item1") from one that was just played.
    void Complete() override { trace->push_back(name + ".complete"); }
    bool IsPlaying() const override { return false; }
    float Duration() const override { return 0; }
    // The copy shares the trace pointer, so what a clone plays lands in the same list as the
    // original's entries.
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakTraceEffect>(*this); }
};

// Writes "sound:<id>" into the same trace.
class StreakTraceSound final : public Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect> {
public:
    std::shared_ptr<std::vector<std::string>> trace;
    void Play(PlayOneShotEffectIds::SoundEffect sound) override { trace->push_back("sound:" + Engine::Enum::ToString(sound)); }
    Engine::Task<> PlayAsync(PlayOneShotEffectIds::SoundEffect sound) override {
        // Goes through `Play`, so a sound leaves the same single entry whether it is awaited or
        // not.
        Play(sound);
        co_return;
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakTraceSound>(*this); }
};

// The path scene with the player's figure (avatar, counter on its two parents, the six
// animations tracing), a strip of `stripItems` items whose show effects trace "item<k>",
// the figure's fall (0.5 s) and curved jump (0.3 s) effects and the place, join and move
// commands over the scene's camera container.
struct StreakMotionScene : StreakPathScene {
    // One vector for all tracers, which is what makes the order between animations, strip items
    // and sounds comparable.
    std::shared_ptr<std::vector<std::string>> trace = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<AvatarsCollection> avatars = std::make_shared<AvatarsCollection>();
    Engine::Ref<StreakPlayerView> player;
    Engine::Ref<IsStreakEndState> ended;
    Engine::Ref<StreakTraceSound> sounds;
    Engine::Ref<StreakProgressLabelView> strip;
    Engine::Ref<Internal::Effects::MoveFromTargetToTargetEffect> fall;
    Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect> jump;
    Engine::Ref<CreateStreakPlayerCommand> place;
    Engine::Ref<JoinStreakCommand> join;
    Engine::Ref<MovePlayerToStreakPointCommand> move;

    // The base constructor runs first, so the points, the first mark and the camera container
    // already exist when the commands below are given them.
    explicit StreakMotionScene(int stripItems = 5, int hexidents = 4) : StreakPathScene(hexidents) {
        avatars->Avatars.push_back({"fox", Engine::Sprite::CreateRegularPolygon(4, 1.0f, 45.0f, "fox")});
        // The id has to equal the one of the only avatar in the collection.
        profile->SetAvatarId("fox");
        Engine::GameObject& figure = Engine::GameObject::Create("StreakPlayer");
        player = figure.AddComponent<StreakPlayerView>();
        player->m_avatar = Child(figure, "Avatar")->AddComponent<Engine::SpriteRenderer>();
        // The two parents sit at different heights, 1 and 2 above the figure, and the counter
        // starts under "Standing". A test can therefore see a change of parent during a fall and
        // the return after it.
        player->m_savedHexidentsContainer = Child(figure, "Standing", {0.0f, 1.0f, 0.0f})->GetTransform();
        player->m_savedHexidentsFallContainer = Child(figure, "Falling", {0.0f, 2.0f, 0.0f})->GetTransform();
        Engine::GameObject& counter = *Child(player->m_savedHexidentsContainer->GetGameObject(), "Counter");
        player->m_savedHexidentsView = counter.AddComponent<SavedHexidentsView>();
        // Makes a child with a tracer named like the animation and returns it as the base effect
        // type the view's fields hold. The names are what the tests compare, so renaming one here
        // breaks their expected lists.
        const auto animation = [&](const char* name) {
            auto& effect = Child(figure, name)->AddComponent<StreakTraceEffect>();
            effect.name = name;
            effect.trace = trace;
            return Engine::Ref<Effects::Effect<>>(&effect);
        };
        player->m_idleSkeleton = animation("idle");
        player->m_idleBaloonSkeleton = animation("balloon");
        player->m_jumpSkeleton = animation("jump");
        player->m_startFallingSkeleton = animation("startFalling");
        player->m_fallingSkeleton = animation("falling");
        player->m_endFallingSkeleton = animation("endFalling");

        Engine::GameObject& stripObject = Engine::GameObject::Create("Strip");
        strip = stripObject.AddComponent<StreakProgressLabelView>();
        // A strip may be made shorter than the row between two milestones to see what a jump does
        // when its item does not exist.
        for (int k = 0; k < stripItems; ++k) {
            Engine::Ref<Engine::GameObject> itemObject = Child(stripObject, "Item" + std::to_string(k));
            auto& item = itemObject->AddComponent<StreakProgressLabelItem>();
            item.m_active = Child(*itemObject, "Active");
            item.m_inactive = Child(*itemObject, "Inactive");
            auto& show = Child(*itemObject, "Show")->AddComponent<StreakTraceEffect>();
            // Numbered from 0 within the row: with milestones at 3 and 6, the jump to point 8
            // plays "item1", as 8 - 6 - 1 = 1.
            show.name = "item" + std::to_string(k);
            show.trace = trace;
            item.m_showEffect = Engine::Ref<Effects::Effect<>>(&show);
            strip->m_streakProgressLabelItems.push_back(item);
        }

        Engine::GameObject& logic = Engine::GameObject::Create("Motion");
        sounds = logic.AddComponent<StreakTraceSound>();
        sounds->trace = trace;
        ended = logic.AddComponent<IsStreakEndState>();
        fall = logic.AddComponent<Internal::Effects::MoveFromTargetToTargetEffect>();
        // The fall and the jump both move the same transform, so the figure's position is shared
        // state between the join and the move commands.
        fall->m_object = player->GetTransform();
        // The tests' step times rest on this value and on the 0.3 s of the jump: two jumps take
        // 0.6 s, so a check at 0.55 s falls inside the second.
        fall->SetDuration(0.5f);
        jump = logic.AddComponent<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>();
        jump->m_object = player->GetTransform();
        jump->m_offset = {1.0f, 0.0f, 0.0f};
        jump->SetDuration(0.3f);

        place = logic.AddComponent<CreateStreakPlayerCommand>();
        place->m_playerProfile = profile;
        place->m_streakPlayerView = player;
        place->m_streakPointsState = points;
        place->m_avatarsCollection = avatars;
        place->m_isStreakEndState = ended;

        join = logic.AddComponent<JoinStreakCommand>();
        join->m_playOneShotEffect = sounds;
        join->m_streakPlayerView = player;
        // The join and the move commands use one and the same fall effect.
        join->m_moveEffect = fall;
        join->m_streakPointsState = points;
        join->m_cameraContainer = cameraContainer->GetTransform();

        move = logic.AddComponent<MovePlayerToStreakPointCommand>();
        move->m_playerProfile = profile;
        move->m_streaksConfigurationProvider = provider;
        move->m_playOneShotEffect = sounds;
        move->m_streakPlayerView = player;
        move->m_firstPointTransform = firstMark->GetTransform();
        move->m_cameraContainer = cameraContainer->GetTransform();
        move->m_moveWithOffsetEffect = jump;
        // The same component fills this field and `m_streakPoints` below, so both see one list of
        // points.
        move->m_streakPointsState = points;
        move->m_isStreakEndState = ended;
        move->m_fallEffect = fall;
        move->m_streakProgressLabelView = strip;
        move->m_streakPoints = points;
    }

    // Lays out the path and places the figure for the profile as it stands.
    void LayOut() {
        // The points must exist before the figure can be put on one of them. Clearing the trace
        // and the log afterwards drops what the setup wrote, so that a test counts only entries of
        // the command it runs.
        create->Execute();
        place->Execute();
        trace->clear();
        log->Clear();
    }
    void Ms(int milliseconds) { driver.StepFor(std::chrono::milliseconds(milliseconds), std::chrono::milliseconds(5)); }
    // Steps until `task` ends (at most 20 s of game time).
    void Finish(const Engine::Task<>& task) {
        // Gives up without a failure when the time is used up, so a caller that depends on the end
        // still has to check `IsCompleted`.
        for (int i = 0; i < 4000 && !task.IsCompleted(); ++i) Ms(5);
    }
    float CameraY() const { return cameraContainer->GetTransform().Position().y; }
    // Whether the figure stands on point `index` (to float rounding: moves end on their target).
    ::testing::AssertionResult StandsOn(int index) const {
        // Compares world positions axis by axis with the jump point, which lies 0.3 above the
        // centre of the point.
        const Engine::Vector3 at = player->GetTransform().Position(), want = JumpPointOf(index);
        if (std::abs(at.x - want.x) < 1e-4f && std::abs(at.y - want.y) < 1e-4f && std::abs(at.z - want.z) < 1e-4f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the figure stands at (" << at.x << ", " << at.y << ") , point " << index << " at ("
                                             << want.x << ", " << want.y << ")";
    }
    Engine::Vector3 JumpPointOf(int index) const { return Point(index).m_jumpPoint->Position(); }
    std::vector<std::string> Trace(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const auto& line : *trace)
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }
};

} // namespace Client::Runtime::Testing
