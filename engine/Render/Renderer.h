#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Bounds.h"
#include "engine/Render/Material.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {

// A component that draws its object with materials.
// - Shared materials are the assets as assigned; GetMaterial()/GetMaterials() hand out this
//   renderer's own copies, made on first use from the shared ones (a material assigned
//   through SetMaterial becomes both).
// - Sorting: sorting layer first, then the order within it.
class Renderer : public Behaviour {
public:
    ~Renderer() override;

    std::shared_ptr<Engine::Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material);
    const std::vector<std::shared_ptr<Engine::Material>>& SharedMaterials() const noexcept { return m_shared; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> materials);

    // This renderer's own first material (copied from the shared one on first use; null when none).
    std::shared_ptr<Engine::Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Engine::Material> material);
    std::vector<std::shared_ptr<Engine::Material>> GetMaterials();
    void SetMaterials(std::vector<std::shared_ptr<Engine::Material>> materials);

    int SortingLayerID() const noexcept { return m_sortingLayerId; }
    void SetSortingLayerID(int id) noexcept { m_sortingLayerId = id; }
    std::string SortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int SortingOrder() const noexcept { return m_sortingOrder; }
    void SetSortingOrder(int order) noexcept { m_sortingOrder = order; }
    bool IsVisible() const noexcept { return m_visible; }

    // World-space bounds of what the renderer draws.
    virtual Bounds GetBounds() const;

    // Back ends: set after each drawn frame.
    void SetVisibleThisFrame(bool visible) noexcept { m_visible = visible; }

protected:
    Renderer();
    Renderer(const Renderer& other);

private:
    std::vector<std::shared_ptr<Engine::Material>> m_shared;
    std::vector<std::shared_ptr<Engine::Material>> m_own; // parallel to m_shared; null until made
    int m_sortingLayerId = 0;
    int m_sortingOrder = 0;
    bool m_visible = false;
};

} // namespace Engine
