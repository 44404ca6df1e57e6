#pragma once

#include "packages/liveops/Network/Data/LastingCreativeModel.h"

namespace SolVendar::LiveOpsSdk {

// Prepares a lasting creative's parts before they are processed.
class ILastingCreativeModelCompiler {
public:
    virtual ~ILastingCreativeModelCompiler() = default;
    virtual void CompileLastingCreativeModel(LastingCreativeModel& model) = 0;
};

} // namespace SolVendar::LiveOpsSdk
