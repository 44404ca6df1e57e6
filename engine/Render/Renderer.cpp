/*
 * Keeps two parallel lists per renderer: the materials it draws with and the copies that belong to
 * it alone. Asking for an own material clones the shared entry once and puts the clone in both
 * lists, so a change to it shows in whatever reads the shared list. The setters replace both lists
 * together, since their slots are indexed as pairs.
 */
#include "engine/Render/Renderer.h"

#include "engine/Render/SortingLayer.h"
#include "engine/Scenes/GameObject.h"

namespace Engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

// A clone draws with the same shared materials; its own copies are made anew.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other), m_shared(other.m_shared), m_own(other.m_shared.size()),
      m_sortingLayerId(other.m_sortingLayerId), m_sortingOrder(other.m_sortingOrder) {}

std::shared_ptr<Engine::Material> Renderer::SharedMaterial() const { return m_shared.empty() ? nullptr : m_shared[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
    if (m_shared.empty()) {
        m_shared.push_back(std::move(material));
        m_own.emplace_back();
    } else {
        m_shared[0] = std::move(material);
        // Forgets the old copy; otherwise GetMaterial would go on returning the clone of the
        // replaced material.
        m_own[0] = nullptr;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) {
    m_shared = std::move(materials);
    m_own.assign(m_shared.size(), nullptr);
}

std::shared_ptr<Engine::Material> Renderer::GetMaterial() {
    if (m_shared.empty() || !m_shared[0]) return nullptr;
    if (!m_own[0]) {
        m_own[0] = std::make_shared<Engine::Material>(*m_shared[0]);
        m_own[0]->SetName(m_shared[0]->Name() + " (Instance)");
        m_shared[0] = m_own[0];
    }
    return m_own[0];
}

void Renderer::SetMaterial(std::shared_ptr<Engine::Material> material) {
    SetSharedMaterial(material);
    // SetSharedMaterial has just made sure slot 0 exists, even on an empty renderer, and filling
    // it here stops GetMaterial from cloning.
    m_own[0] = std::move(material);
}

std::vector<std::shared_ptr<Engine::Material>> Renderer::GetMaterials() {
    for (std::size_t i = 0; i < m_shared.size(); ++i) {
        // Empty slots stay null in the result, and slots that already have a copy keep it.
        if (!m_shared[i] || m_own[i]) continue;
        m_own[i] = std::make_shared<Engine::Material>(*m_shared[i]);
        m_own[i]->SetName(m_shared[i]->Name() + " (Instance)");
        m_shared[i] = m_own[i];
    }
    return m_shared;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) {
    m_shared = materials;
    m_own = std::move(materials);
}

std::string Renderer::SortingLayerName() const { return SortingLayer::IDToName(m_sortingLayerId); }

void Renderer::SetSortingLayerName(const std::string& name) { m_sortingLayerId = SortingLayer::NameToID(name); }

Bounds Renderer::GetBounds() const { return Bounds(GetTransform().Position(), Vector3::zero); }

} // namespace Engine
