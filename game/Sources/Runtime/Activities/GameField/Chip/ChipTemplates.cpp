#include "game/Sources/Runtime/Activities/GameField/Chip/ChipTemplates.h"

#include <memory>
#include <string>

#include "engine/Render/Material.h"
#include "engine/Render/Shader.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/CollectibleChipView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SleepingTileChipView.h"
#include "game/Sources/Runtime/Activities/GameField/ChipText.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime::ChipTemplates {
namespace {

Engine::SpriteRenderer& AddShape(Engine::GameObject& object, const ChipColorData& data, float scale) {
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(data.Sprite);
    renderer.SetColor({1, 1, 1, 1}); // the look is the material's, so a fake model can wear another chip's
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Sprites/Default"), "Chip " + ChipText::ToUtf8(data.Id));
    material->SetColor(data.Color());
    renderer.SetSharedMaterial(std::move(material));
    object.GetTransform().SetLocalScale({scale, scale, 1});
    return renderer;
}

} // namespace

void Build(Engine::Transform& parent, ChipColorSettings& settings) {
    for (ChipColorData& data : settings.MutableChipColors()) {
        Engine::GameObject& root = Engine::GameObject::Create("Chip " + ChipText::ToUtf8(data.Id), &parent);
        root.SetActive(false);
        auto& chip = root.AddComponent<ChipView>();
        auto& color = root.AddComponent<ChipColorState>();
        color.SetValue(data.Id);
        auto& hiding = root.AddComponent<Client::Runtime::ChipHidingState>();
        Engine::GameObject& view = Engine::GameObject::Create("View", &root.GetTransform());
        Engine::GameObject& model = Engine::GameObject::Create("Model", &view.GetTransform());
        auto& renderer = AddShape(model, data, 1.0f);
        chip.m_chipColor = color;
        chip.m_chipHidingState = hiding;
        chip.m_view = view;
        chip.m_model = model;
        chip.m_chipRenderer = renderer;
        if (data.Id == ChipConstants::CoinChipId || ChipConstants::IsGem(data.Id)) {
            auto& collectible = root.AddComponent<CollectibleChipView>();
            Engine::GameObject& fake = Engine::GameObject::Create("FakeModel", &view.GetTransform());
            collectible.m_chipRenderer = renderer;
            collectible.m_fakeModelRenderer = AddShape(fake, data, 1.0f);
            fake.SetActive(false);
        }
        if (ChipConstants::IsSleepingTile(data.Id)) {
            auto& tile = root.AddComponent<SleepingTileChipView>();
            auto& wakeUp = root.AddComponent<Effects::WaitEffect>();
            wakeUp.m_milliseconds = 500;
            tile.m_wakeUpEffect = wakeUp;
        }
        data.ChipTemplate = chip;
    }
}

} // namespace Client::Runtime::ChipTemplates
