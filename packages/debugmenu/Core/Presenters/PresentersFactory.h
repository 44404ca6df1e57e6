#pragma once

#include <algorithm>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"

namespace Velostra::DebugMenu {

// A pool of presenters copied from a template and placed under a parent.
// - Create() copies the template under m_parent (none without a template), at scale 1, and
//   keeps it; Create(count) does that count times (nothing for 0 or less).
// - HideAll drops the entries whose objects were destroyed, then hides the others in order.
// - The pool only grows: presenters are reused in creation order.
// Pooling rule of its users: HideAll, Create(targets - Count()), show presenter i with target i.
template <typename TViewer>
class PresentersFactory {
public:
    Engine::Ref<TViewer> m_viewerTemplate;
    Engine::Ref<Engine::Transform> m_parent;

    virtual ~PresentersFactory() = default;

    Engine::Ref<TViewer> operator[](int index) const { return m_viewers.at(static_cast<std::size_t>(index)); }
    int Count() const noexcept { return static_cast<int>(m_viewers.size()); }
    auto begin() const noexcept { return m_viewers.begin(); }
    auto end() const noexcept { return m_viewers.end(); }

    virtual void Create(int count) {
        for (int i = 0; i < count; ++i) Create();
    }
    virtual Engine::Ref<TViewer> Create() {
        if (!m_viewerTemplate) return {};
        TViewer& copy = Engine::GameObject::Instantiate(*m_viewerTemplate, m_parent.Get(), false);
        Engine::Ref<TViewer> viewer(copy);
        AddToGrid(viewer);
        copy.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        m_viewers.push_back(viewer);
        return viewer;
    }
    virtual void AddToGrid(const Engine::Ref<TViewer>& viewer) {
        if (viewer && m_parent) viewer->GetTransform().SetParent(m_parent.Get(), true);
    }
    // Takes a presenter that was made elsewhere (one placed in a template).
    void Adopt(const Engine::Ref<TViewer>& viewer) {
        if (viewer) m_viewers.push_back(viewer);
    }

    void HideAll() {
        std::erase_if(m_viewers, [](const Engine::Ref<TViewer>& viewer) { return !viewer; });
        for (const auto& viewer : std::vector<Engine::Ref<TViewer>>(m_viewers))
            if (viewer) viewer->Hide(true);
    }

    // For the owner's RemapReferences.
    void RemapReferences(const Engine::CloneMap& map) {
        map.Remap(m_viewerTemplate);
        map.Remap(m_parent);
        for (auto& viewer : m_viewers) map.Remap(viewer);
    }

private:
    std::vector<Engine::Ref<TViewer>> m_viewers;
};

} // namespace Velostra::DebugMenu
