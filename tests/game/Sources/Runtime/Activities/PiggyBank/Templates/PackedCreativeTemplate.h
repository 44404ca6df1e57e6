#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/liveops/Popup/PopupComponents/PopupComponentTypes.h"
#include "packages/liveops/Popup/PopupPartReferences.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Shop/EndToEnd/StoreWorldRun.h"

namespace Client::Runtime::Testing {

// A creative template of the store world's packed bundles, copied as a creative's popup is
// (made dormant under an inactive holder, then copied and woken), with the game's parts as the
// bootstrap registers them (`registerGameParts`).
struct PackedCreativeTemplate : Engine::Testing::EngineTest {
    explicit PackedCreativeTemplate(void (*registerGameParts)(Engine::AssetComponentRegistry*)) {
        SolVendar::LiveOpsSdk::PopupComponentTypes::Register();
        registerGameParts(nullptr);
    }
    ~PackedCreativeTemplate() override { Engine::AssetBundle::UnloadAllAssetBundles(true); }

    // The copy of template `name` of bundle `bundle`; null (with a failure) when it does not load.
    Engine::GameObject* Copy(const std::string& bundle, const std::string& name) {
        const std::filesystem::path file = StoreWorldFilesFolder() / "bundles" / bundle;
        if (StoreWorldFilesFolder().empty() || !std::filesystem::exists(file)) {
            ADD_FAILURE() << "no packed bundle " << file;
            return nullptr;
        }
        const auto loaded = Engine::AssetBundle::LoadFromFile(file);
        if (!loaded) {
            ADD_FAILURE() << "the bundle " << bundle << " does not load";
            return nullptr;
        }
        const auto made = loaded->LoadAsset<Engine::ObjectTemplate>(name);
        if (!made) {
            ADD_FAILURE() << "the bundle " << bundle << " has no template " << name;
            return nullptr;
        }
        Engine::GameObject& holder = Engine::GameObject::Create(name + " (template)");
        holder.SetActive(false);
        Engine::GameObject& dormant = made->Instantiate(&holder.GetTransform());
        return &Engine::GameObject::Instantiate(dormant);
    }

    // The object at `path` below `root`; null when there is none.
    static Engine::GameObject* Below(const Engine::GameObject& root, const std::string& path) {
        return const_cast<Engine::GameObject*>(SolVendar::LiveOpsSdk::PopupObjectBelow(root, path));
    }
    // The T on the object at `path` below `root`.
    template <typename T>
    static Engine::Ref<T> At(const Engine::GameObject& root, const std::string& path) {
        Engine::GameObject* object = Below(root, path);
        return object ? object->GetComponent<T>() : Engine::Ref<T>();
    }
    // Whether `reference` points at the object at `path` below `root` (or a component of it).
    template <typename T>
    static ::testing::AssertionResult Points(const Engine::Ref<T>& reference, const Engine::GameObject& root, const std::string& path) {
        Engine::GameObject* object = Below(root, path);
        if (!object) return ::testing::AssertionFailure() << "the template has no '" << path << "'";
        if (!reference) return ::testing::AssertionFailure() << "the reference to '" << path << "' is empty";
        const Engine::GameObject* pointed = nullptr;
        if constexpr (std::is_same_v<T, Engine::GameObject>) pointed = reference.Get();
        else pointed = &reference->GetGameObject();
        if (pointed != object) return ::testing::AssertionFailure() << "the reference points at '" << pointed->Name() << "', not '" << path << "'";
        return ::testing::AssertionSuccess();
    }

    Engine::Scene scene = runtime.Scenes().CreateScene("Lobby");
};

} // namespace Client::Runtime::Testing
