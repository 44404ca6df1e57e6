#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/CanvasGroup.h"

namespace Client::Runtime::Look {

// A screen over others: while its object is active, the covered objects are neither drawn nor
// pressable (their groups at alpha 0, not interactable, letting the pointer through), so
// nothing of them shows through its dim. Their active flags stay with whoever owns them.
// Covers over the same objects nest: an object shows again once no enabled cover holds it.
class ScreenCover final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::CanvasGroup>> m_covered;

    // Adds a cover to `screen` over `covered` (each gets a group of its own unless it has one).
    static ScreenCover& Over(Engine::GameObject& screen, std::initializer_list<Engine::GameObject*> covered) {
        auto& cover = screen.AddComponent<ScreenCover>();
        for (Engine::GameObject* object : covered) {
            Engine::Ref<Engine::CanvasGroup> group = object->GetComponent<Engine::CanvasGroup>();
            cover.m_covered.emplace_back(group ? group.Get() : &object->AddComponent<Engine::CanvasGroup>());
        }
        return cover;
    }

    ScreenCover() = default;
    ScreenCover(const ScreenCover&) = default;
    ~ScreenCover() override { std::erase(Enabled(), this); } // a scene torn down without OnDisable
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ScreenCover>(*this); }

protected:
    void OnEnable() override {
        Enabled().push_back(this);
        for (const Engine::Ref<Engine::CanvasGroup>& group : m_covered) Show(group, false);
    }
    void OnDisable() override {
        std::erase(Enabled(), this);
        for (const Engine::Ref<Engine::CanvasGroup>& group : m_covered)
            if (!HeldByAnother(group)) Show(group, true);
    }

private:
    static std::vector<ScreenCover*>& Enabled() {
        static std::vector<ScreenCover*> enabled;
        return enabled;
    }
    static bool HeldByAnother(const Engine::Ref<Engine::CanvasGroup>& group) {
        for (const ScreenCover* cover : Enabled())
            if (std::find(cover->m_covered.begin(), cover->m_covered.end(), group) != cover->m_covered.end()) return true;
        return false;
    }
    static void Show(const Engine::Ref<Engine::CanvasGroup>& group, bool shown) {
        if (!group) return;
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }
};

} // namespace Client::Runtime::Look
