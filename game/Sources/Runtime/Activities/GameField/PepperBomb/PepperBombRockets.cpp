/*
 * Builds the rocket part that a cell copies and adapts each copy to its cell. BuildTemplate lays
 * out the three commands, the base and a single rocket; Fit, run on a cell's copy, clones that
 * rocket until there are enough, spreads them over their slots and hands one ordered list to the
 * launch, remove and display commands. The index in that list ties everything together: it is the
 * rocket's name suffix, its slot, and the number by which the commands pick it. SetTargetsState
 * writes to the template, so it must run before the cells that need the state are copied from it.
 */
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombRockets.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Render/Material.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldConstants.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/DisplayPepperBombsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsRemoveCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/PepperBombsLaunchCommand.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/SceneObject/ActivationEffect.h"

namespace Client::Runtime::PepperBombRockets {
namespace {

using Engine::GameObject;

constexpr const char* kBase = "Base";
constexpr const char* kRocket = "Rocket";

// The renderer's tint stays white and the colour sits on a material created per call, so colouring
// one shape does not recolour another built here.
void AddShape(GameObject& object, int sides, float radius, Engine::Color color) {
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(Engine::Sprite::CreateRegularPolygon(sides, radius, 90.0f, object.Name()));
    renderer.SetColor({1, 1, 1, 1});
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Sprites/Default"), object.Name());
    material->SetColor(color);
    renderer.SetSharedMaterial(std::move(material));
}

// Wires one launchable rocket whose effects all sit on the rocket's own object and act on it.
void BuildRocket(GameObject& part) {
    GameObject& object = Child(std::string(kRocket) + "0", part);
    AddShape(object, 3, 0.16f * GameFieldConstants::CellSideSize, {0.86f, 0.16f, 0.12f, 1});
    auto& rocket = object.AddComponent<PepperRocketView>();
    auto& jump = object.AddComponent<Effects::Tween::SpiralMoveToPositionEffect>();
    jump.m_target = object.GetTransform();
    jump.SetDuration(JumpSeconds);
    auto& flight = object.AddComponent<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>();
    flight.m_object = object.GetTransform();
    flight.m_offset = {1.5f, 1.5f, 0.0f};
    flight.SetDuration(FlightSeconds);
    flight.SetEase(Engine::Ease::InQuad);
    auto& aim = object.AddComponent<SetMovePepperBombToTargetEffect>();
    // The aim step writes the end point into this same flight component, so both the sequence and
    // the aim must refer to one flight.
    aim.m_moveFromTargetToTargetWithOffsetEffect = flight;
    auto& launching = object.AddComponent<Effects::SequenceEffect>();
    // The order matters: the aim runs after the jump and before the flight, so the end point is
    // chosen 0.2 s into the launch, from the chips the target holds then, and is in place when the
    // flight starts.
    launching.m_effects = {Effects::EffectRef(&jump), Effects::EffectRef(&aim), Effects::EffectRef(&flight)};
    auto& hide = object.AddComponent<Effects::DeactivationEffect>();
    hide.m_target = object;
    rocket.m_jumpEffect = jump;
    rocket.m_moveEffect = flight;
    rocket.m_setMovePepperBombToTargetEffect = aim;
    rocket.m_launching = launching;
    rocket.m_hide = hide;
}

// Slot i of n: the centre for one bomb, else a ring, the first slot at the top.
Engine::Vector3 Slot(int i, int n) {
    // Also covers n = 0, which would otherwise divide by zero below.
    if (n <= 1) return {0.0f, 0.0f, -0.05f};
    // Starts at 90 degrees and goes counterclockwise: with n = 4, slot 0 is at (0, r), slot 1 at
    // (-r, 0), slot 2 at (0, -r) and slot 3 at (r, 0), where r is 0.4 of the cell side.
    const float angle = std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    const float radius = 0.4f * GameFieldConstants::CellSideSize;
    return {radius * std::cos(angle), radius * std::sin(angle), -0.05f};
}

} // namespace

// The commands get no cell and no rocket list here; they stay unbound until Fit runs on a copy.
GameObject& BuildTemplate(GameObject& parts, Engine::Ref<GameFieldView> field) {
    GameObject& part = Child("PepperBombRockets", parts);
    auto& launcher = part.AddComponent<PepperBombsLaunchCommand>();
    launcher.m_gameField = std::move(field);
    part.AddComponent<PepperBombsRemoveCommand>();
    auto& display = part.AddComponent<DisplayPepperBombsCommand>();
    GameObject& base = Child(kBase, part);
    base.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.01f});
    AddShape(base, 6, 0.55f * GameFieldConstants::CellSideSize, {0.45f, 0.12f, 0.1f, 1});
    // Fit looks this effect up on the base and makes it the view's empty effect, so it has to sit
    // on the base object itself.
    base.AddComponent<Effects::DeactivationEffect>().m_target = base;
    display.m_pepperBombsBase = base;
    BuildRocket(part);
    return part;
}

void SetTargetsState(const CellView& cellTemplate, std::shared_ptr<PepperBombsTargetsState> targets) {
    if (!cellTemplate.m_partTemplates || !cellTemplate.m_partTemplates->pepperBombRockets) return;
    if (auto launcher = cellTemplate.m_partTemplates->pepperBombRockets->GetComponent<PepperBombsLaunchCommand>())
        launcher->m_pepperBombsTargetsState = std::move(targets);
}

void Fit(GameObject& part, CellView& cell, int count) {
    std::vector<Engine::Ref<PepperRocketView>> rockets;
    Engine::Ref<GameObject> base;
    for (int i = 0; i < part.ChildCount(); ++i) {
        GameObject& child = part.GetChild(i);
        // Rockets are recognised by their component and the base by its name, so renaming the
        // rockets below does not affect a later Fit, while renaming the base would.
        if (auto rocket = child.GetComponent<PepperRocketView>())
            rockets.push_back(rocket);
        else if (child.Name() == kBase)
            base = child;
    }
    // Without a rocket there is nothing to clone, and the commands and the view keep what they
    // had.
    if (rockets.empty()) return;
    // The list only grows: one rocket and a count of 3 gives two clones, while three rockets and a
    // count of 2 keeps all three.
    while (static_cast<int>(rockets.size()) < count) {
        GameObject& copy = GameObject::Instantiate(rockets.front()->GetGameObject(), &part.GetTransform());
        rockets.push_back(copy.GetComponent<PepperRocketView>());
    }
    // The ring is spaced for the rockets present, not for `count`, so surplus rockets keep slots
    // of their own.
    const int n = static_cast<int>(rockets.size());
    std::vector<Engine::Ref<GameObject>> slots;
    for (int i = 0; i < n; ++i) {
        GameObject& object = rockets[static_cast<std::size_t>(i)]->GetGameObject();
        object.SetName(kRocket + std::to_string(i));
        object.GetTransform().SetLocalPosition(Slot(i, n));
        slots.emplace_back(object);
    }
    const Engine::Ref<CellView> self(cell);
    auto launcher = part.GetComponent<PepperBombsLaunchCommand>();
    auto remover = part.GetComponent<PepperBombsRemoveCommand>();
    auto display = part.GetComponent<DisplayPepperBombsCommand>();
    // The launcher and the remover get the same list in the same order, so a bomb count used as an
    // index means the same rocket to both.
    if (launcher) {
        launcher->m_cellView = self;
        launcher->m_rockets = rockets;
    }
    if (remover) {
        remover->m_cellView = self;
        remover->m_rockets = rockets;
    }
    if (display) display->m_pepperBombs = std::move(slots);
    const Engine::Ref<PepperBombsView>& view = cell.PepperBombsView();
    // A cell without a bombs view still has its commands bound above; only the links from the view
    // are left out.
    if (!view) return;
    view->m_pepperBombsLaunchCommand = launcher;
    view->m_pepperBombsRemoveCommand = remover;
    view->m_displayPepperBombsCommand = display;
    if (base) view->m_pepperBombsEmpty = base->GetComponent<Effects::DeactivationEffect>();
}

} // namespace Client::Runtime::PepperBombRockets
