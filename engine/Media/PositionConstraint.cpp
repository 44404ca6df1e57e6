/*
 * Edits the constraint's source list by index, with Check throwing before an element is touched.
 */
#include "engine/Media/PositionConstraint.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"

namespace Engine {

void PositionConstraint::Check(int index) const {
    // An empty list rejects every index, 0 included.
    if (index < 0 || index >= SourceCount())
        throw ArgumentOutOfRangeError(fmt::format("Constraint source index {} is outside the {} sources.", index, SourceCount()));
}

int PositionConstraint::AddSource(ConstraintSource source) {
    m_sources.push_back(std::move(source));
    // The new source is last, so its index is the count minus one.
    return SourceCount() - 1;
}

void PositionConstraint::RemoveSource(int index) {
    Check(index);
    // Later sources move down by one, so indices held above this one go stale.
    m_sources.erase(m_sources.begin() + index);
}

ConstraintSource PositionConstraint::GetSource(int index) const {
    Check(index);
    return m_sources[static_cast<std::size_t>(index)];
}

void PositionConstraint::SetSource(int index, ConstraintSource source) {
    Check(index);
    m_sources[static_cast<std::size_t>(index)] = std::move(source);
}

} // namespace Engine
