/*
 * Holds a constraint's weighted sources and its settings as plain values. Indexed access goes
 * through checked methods, while Sources and SetSources handle the list as a whole. Cloning takes
 * two steps: Clone copies the fields, and RemapReferences then passes the copied transform
 * references through a CloneMap.
 */
#pragma once

#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {

struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

// A stand-in for the constraint that moves its object toward a weighted list of sources:
// it keeps the sources and settings written; nothing moves. Source indices outside the list
// raise ArgumentOutOfRangeError.
class PositionConstraint final : public Behaviour {
public:
    int SourceCount() const noexcept { return static_cast<int>(m_sources.size()); }
    int AddSource(ConstraintSource source);
    void RemoveSource(int index);
    // Returns a copy, so changes to it take effect only once written back with SetSource.
    ConstraintSource GetSource(int index) const;
    void SetSource(int index, ConstraintSource source);
    const std::vector<ConstraintSource>& Sources() const noexcept { return m_sources; }
    // Replaces the whole list, so indices from an earlier AddSource may no longer fit.
    void SetSources(std::vector<ConstraintSource> sources) { m_sources = std::move(sources); }

    bool ConstraintActive() const noexcept { return m_active; }
    void SetConstraintActive(bool active) noexcept { m_active = active; }
    float Weight() const noexcept { return m_weight; }
    void SetWeight(float weight) noexcept { m_weight = weight; }
    bool Locked() const noexcept { return m_locked; }
    void SetLocked(bool locked) noexcept { m_locked = locked; }
    Vector3 TranslationAtRest() const noexcept { return m_atRest; }
    void SetTranslationAtRest(Vector3 v) noexcept { m_atRest = v; }
    Vector3 TranslationOffset() const noexcept { return m_offset; }
    void SetTranslationOffset(Vector3 v) noexcept { m_offset = v; }

    // The copy has its own list, but its entries are copied from this object's references.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<PositionConstraint>(*this); }

protected:
    void RemapReferences(const CloneMap& map) override {
        // Iterates by reference so that Remap works on the stored entries and not on temporaries.
        for (ConstraintSource& s : m_sources) map.Remap(s.sourceTransform);
    }

private:
    // Throws unless index is from 0 to SourceCount() - 1.
    void Check(int index) const;

    std::vector<ConstraintSource> m_sources;
    bool m_active = false;
    float m_weight = 1.0f;
    bool m_locked = false;
    Vector3 m_atRest;
    Vector3 m_offset;
};

} // namespace Engine
