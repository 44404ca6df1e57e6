/*
 * Stores the rotation settings and hands them back; setting one has no other effect here.
 */
#include "engine/Render/ScreenRotation.h"

namespace Engine {
namespace {

// Shared by the whole process, unlike the Screen values, which belong to a runtime. All four
// orientations start allowed.
ScreenRotation::Allowed g_allowed;
ScreenRotation::Orientation g_orientation = ScreenRotation::Orientation::AutoRotation;

} // namespace

ScreenRotation::Allowed ScreenRotation::AllowedAutoRotation() noexcept { return g_allowed; }
void ScreenRotation::SetAllowedAutoRotation(Allowed allowed) noexcept { g_allowed = allowed; }
ScreenRotation::Orientation ScreenRotation::GetOrientation() noexcept { return g_orientation; }
void ScreenRotation::SetOrientation(Orientation orientation) noexcept { g_orientation = orientation; }

} // namespace Engine
