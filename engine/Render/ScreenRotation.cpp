#include "engine/Render/ScreenRotation.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<ScreenRotation::Allowed> g_allowed{ScreenRotation::Allowed{}};
std::atomic<ScreenRotation::Orientation> g_orientation{ScreenRotation::Orientation::AutoRotation};

} // namespace

ScreenRotation::Allowed ScreenRotation::AllowedAutoRotation() noexcept { return g_allowed.load(); }
void ScreenRotation::SetAllowedAutoRotation(Allowed allowed) noexcept { g_allowed.store(allowed); }
ScreenRotation::Orientation ScreenRotation::GetOrientation() noexcept { return g_orientation.load(); }
void ScreenRotation::SetOrientation(Orientation orientation) noexcept { g_orientation.store(orientation); }

} // namespace Engine
