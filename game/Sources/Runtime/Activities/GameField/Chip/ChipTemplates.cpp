/*
 * Builds, for each colour entry, the object tree that ChipsPool later copies for that symbol.
 * Build makes the chain Rotator, View, Model under a root; AddShape and AddLook then dress the
 * model, and AddEffects puts tweens on a separate child and commands on the root. Motion is
 * divided between the nodes: position tweens act on the view, scale and rotation tweens on the
 * model. The finished ChipView is written back into the entry, which is where the pool picks it
 * up.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipTemplates.h"

#include <memory>
#include <string>

#include "engine/Render/Material.h"
#include "engine/Render/Shader.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipStackLook.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/CollectibleChipView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/HideChipImmediatelyBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipFlipCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipHideCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SetChipModelLayerCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SleepingTileChipView.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/effects/Decorators/ParallelEffect.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime::ChipTemplates {
namespace {

Engine::SpriteRenderer& AddShape(Engine::GameObject& object, const ChipColorData& data, float scale) {
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(data.Sprite);
    renderer.SetColor({1, 1, 1, 1}); // the look is the material's, so a fake model can wear another chip's
    // Each call makes a new material, so a model and its fake model share the sprite but can be
    // recoloured separately.
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Sprites/Default"), "Chip " + ChipText::ToUtf8(data.Id));
    material->SetColor(data.Color());
    renderer.SetSharedMaterial(std::move(material));
    object.GetTransform().SetLocalScale({scale, scale, 1});
    return renderer;
}

// A chip's look beyond its face: the darker rim beneath it (what shows of it in a stack) and
// the mark of a collectible (coin, gems, sleeping tile) on the face.
void AddLook(Engine::GameObject& model, const ChipColorData& data) {
    // As a child of the model, the rim shrinks, turns and lifts with the face. The camera looks
    // from the -z side, so +0.001 places the rim just behind the face and the -0.09 in y lets its
    // lower edge show.
    Engine::GameObject& rim = Engine::GameObject::Create("Rim", &model.GetTransform());
    rim.GetTransform().SetLocalPosition({0, -0.09f, 0.001f});
    Engine::Color dark = data.Color();
    // Only the colour channels are darkened; alpha is kept. A red of 200 becomes 200 / 255 * 0.6,
    // about 0.47, which is 120 on the 0..255 scale.
    dark = {dark.r * 0.6f, dark.g * 0.6f, dark.b * 0.6f, dark.a};
    Look::WorldShape(rim, data.Sprite, dark, 1.0f);
    const auto mark = [&](std::shared_ptr<Engine::Sprite> sprite, Engine::Color color, float size) {
        Engine::GameObject& icon = Engine::GameObject::Create("Mark", &model.GetTransform());
        // The opposite sign to the rim's depth: the mark lies just in front of the face.
        icon.GetTransform().SetLocalPosition({0, 0, -0.001f});
        Look::WorldShape(icon, std::move(sprite), color, size);
    };
    switch (data.Id) {
    case ChipConstants::CoinChipId:
        mark(Look::Shapes::Circle(), Look::Palette::CoinDark, 0.62f);
        mark(Look::Shapes::Circle(), Look::Palette::Coin, 0.46f);
        break;
    case ChipConstants::GemChipId: mark(Look::Shapes::Diamond(), Look::Palette::Gem, 0.6f); break;
    case ChipConstants::StarGemChipId: mark(Look::Shapes::Star(), Look::Palette::StarGem, 0.7f); break;
    case ChipConstants::HeartGemChipId: mark(Look::Shapes::Heart(), Look::Palette::HeartGem, 0.64f); break;
    case ChipConstants::SleepingChipId: {
        Engine::GameObject& text = Engine::GameObject::Create("Mark", &model.GetTransform());
        text.GetTransform().SetLocalPosition({0, 0, -0.001f});
        Look::WorldText(text, 0.4f, {0.8f, 0.5f}, Look::Palette::TextDark).SetText("Zz");
        break;
    }
    // Other symbols have no mark and show only the face and its rim.
    default: break;
    }
}

using Effects::Tween::MoveToPositionEffect;
using Effects::Tween::RotationEffect;
using Effects::Tween::ScaleEffect;

template <typename T>
T& Tween(Engine::GameObject& holder, Engine::GameObject& target, Engine::Vector3 from, Engine::Vector3 to, float seconds) {
    // The component lives on the holder but drives the target, so one Effects object can carry the
    // tweens of both the view and the model.
    auto& effect = holder.AddComponent<T>();
    effect.m_target = target.GetTransform();
    effect.SetFrom(from).SetTo(to);
    effect.SetDuration(seconds);
    return effect;
}

// The members stay components of their own, so a caller can keep a reference to a single tween as
// well as to the group, as the hide and appear effects do.
Effects::ParallelEffect& Together(Engine::GameObject& holder, std::initializer_list<Effects::EffectRef> effects) {
    auto& parallel = holder.AddComponent<Effects::ParallelEffect>();
    for (const auto& effect : effects) parallel.Add(effect);
    return parallel;
}

// The hide (sink, shrink, turn), the appearance (grow while dropping in), the flip (the view
// along its curve under the rotator, the model turning) and the play-on turn of a chip.
void AddEffects(Engine::GameObject& root, Engine::GameObject& rotator, Engine::GameObject& view, Engine::GameObject& model,
                ChipView& chip, const std::shared_ptr<ActivityNameProperty>& activity) {
    // The tweens sit beside the rotator chain, not inside it, so switching the model or the view
    // off does not switch off the object that carries them.
    Engine::GameObject& effects = Engine::GameObject::Create("Effects", &root.GetTransform());
    // The duration is copied into the three hide tweens now. Changing m_hideDuration on a chip
    // afterwards does not alter them.
    auto& sink = Tween<MoveToPositionEffect>(effects, view, {0, 0, 0}, {0, 0, -0.3f}, chip.m_hideDuration);
    auto& shrink = Tween<ScaleEffect>(effects, model, {1, 1, 1}, {0, 0, 0}, chip.m_hideDuration);
    auto& turn = Tween<RotationEffect>(effects, model, {0, 0, 0}, {0, 0, 90}, chip.m_hideDuration);
    auto& hide = Together(effects, {sink, shrink, turn});
    auto& hideCommand = root.AddComponent<PlayChipHideCommand>();
    hideCommand.m_currentActivityState = activity;
    hideCommand.m_chipView = chip;
    hideCommand.m_moveEffect = sink;
    hideCommand.m_scaleEffect = shrink;
    hideCommand.m_rotationEffect = turn;
    hideCommand.m_hideEffect = hide;
    hideCommand.m_chipHidingState = chip.m_chipHidingState;
    chip.m_hideEffect = hide;
    chip.m_hideCommand = hideCommand;
    // The normal and the play-on hide share one command here, so a change to that command affects
    // both.
    chip.m_hidePlayOnCommand = hideCommand;

    // Growing ends at scale 1 and dropping ends at offset 0, the same rest pose that
    // ChipsPool::Spawn sets; keep the two in step.
    auto& grow = Tween<ScaleEffect>(effects, model, {0, 0, 0}, {1, 1, 1}, 0.25f);
    auto& drop = Tween<MoveToPositionEffect>(effects, view, {0, 0, -0.5f}, {0, 0, 0}, 0.25f);
    chip.m_appearScaleEffect = grow;
    chip.m_appearMoveEffect = drop;
    chip.m_appearEffect = Together(effects, {grow, drop});
    // This turn belongs to no group. ChipsPool::Despawn completes it by itself before a chip goes
    // idle.
    chip.m_playOnRotateEffect = Tween<RotationEffect>(effects, model, {0, 0, 0}, {0, 0, 360}, 0.4f);

    auto& curve = effects.AddComponent<MoveChipByCurveEffect>();
    curve.m_target = view.GetTransform();
    // A whole turn: the flat chip lands face up, its rim beneath it again.
    auto& roll = Tween<RotationEffect>(effects, model, {0, 0, 0}, {360, 0, 0}, 0.3f);
    // As orientations, 0 and 360 degrees about x are equal, so the roll needs a mode that counts
    // the full angle; a shortest-way turn would have nothing to do.
    roll.SetRotateMode(Engine::RotateMode::Beyond360);
    auto& flip = root.AddComponent<PlayChipFlipCommand>();
    flip.m_chipView = chip;
    // The view hangs below the rotator, so turning the rotator redirects the view's local axes
    // while the chip's root stays as it is.
    flip.m_mainRotator = rotator.GetTransform();
    flip.m_curveEffect = curve;
    flip.m_rotationEffect = roll;
    flip.m_flipEffect = Together(effects, {curve, roll});
    flip.m_chipParent = root.GetTransform();
    root.AddComponent<ChipFlippableView>().m_chipFlipCommand = flip;

    auto& layer = root.AddComponent<SetChipModelLayerCommand>();
    layer.m_model = model;
    chip.m_setChipModelLayerCommand = layer;
    root.AddComponent<HideChipImmediatelyBehaviorTree>().m_chipView = chip;
}

} // namespace

// Run this before ChipsPool::SetColorSettings, which copies the ChipTemplate references as they
// are at that moment; settings taken earlier hold no template and make Create throw. A second call
// builds another set under the parent and replaces the references in the entries.
void Build(Engine::Transform& parent, ChipColorSettings& settings, std::shared_ptr<ActivityNameProperty> activity) {
    for (ChipColorData& data : settings.MutableChipColors()) {
        Engine::GameObject& root = Engine::GameObject::Create("Chip " + ChipText::ToUtf8(data.Id), &parent);
        // Switched off before any component is added, so a template is not active while it is
        // being wired. ChipsPool::Create switches each copy on.
        root.SetActive(false);
        auto& chip = root.AddComponent<ChipView>();
        auto& color = root.AddComponent<ChipColorState>();
        color.SetValue(data.Id);
        auto& hiding = root.AddComponent<Client::Runtime::ChipHidingState>();
        Engine::GameObject& rotator = Engine::GameObject::Create("Rotator", &root.GetTransform());
        Engine::GameObject& view = Engine::GameObject::Create("View", &rotator.GetTransform());
        Engine::GameObject& model = Engine::GameObject::Create("Model", &view.GetTransform());
        auto& renderer = AddShape(model, data, 1.0f);
        AddLook(model, data);
        // This component writes the model's local position in LateUpdate, so effects that move the
        // chip must target the view; a position set on the model would be overwritten.
        auto& height = root.AddComponent<ChipHeightLook>();
        height.m_view = view.GetTransform();
        height.m_model = model.GetTransform();
        chip.m_chipColor = color;
        chip.m_chipHidingState = hiding;
        chip.m_view = view;
        chip.m_model = model;
        chip.m_chipRenderer = renderer;
        // Comes after the references above are set, because the hide command takes its copy of
        // m_chipHidingState from the chip and would otherwise keep an empty one.
        AddEffects(root, rotator, view, model, chip, activity);
        if (data.Id == ChipConstants::CoinChipId || ChipConstants::IsGem(data.Id)) {
            auto& collectible = root.AddComponent<CollectibleChipView>();
            // A sibling of the model: it follows the view's movement but not the model's scale or
            // rotation. It gets the face only, without rim or mark, and stays off until something
            // activates it.
            Engine::GameObject& fake = Engine::GameObject::Create("FakeModel", &view.GetTransform());
            collectible.m_chipRenderer = renderer;
            collectible.m_fakeModelRenderer = AddShape(fake, data, 1.0f);
            fake.SetActive(false);
        }
        if (ChipConstants::IsSleepingTile(data.Id)) {
            auto& tile = root.AddComponent<SleepingTileChipView>();
            auto& wakeUp = root.AddComponent<Effects::WaitEffect>();
            // The wake-up effect is just a wait of half a second and moves nothing itself.
            wakeUp.m_milliseconds = 500;
            tile.m_wakeUpEffect = wakeUp;
        }
        data.ChipTemplate = chip;
    }
}

} // namespace Client::Runtime::ChipTemplates
