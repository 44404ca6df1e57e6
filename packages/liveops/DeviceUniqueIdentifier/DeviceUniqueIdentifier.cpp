/*
 * Asks the current runtime for its settings on each call and derives the identifier from them;
 * nothing is kept here.
 */
#include "packages/liveops/DeviceUniqueIdentifier/DeviceUniqueIdentifier.h"

#include "engine/App/Runtime.h"
#include "engine/Device/Device.h"

namespace SolVendar::LiveOpsSdk {

std::string DeviceUniqueIdentifier::GetDeviceUniqueIdentifier() { return Engine::Device::Identifier(Engine::Runtime::Current().Settings()); }

} // namespace SolVendar::LiveOpsSdk
