#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "packages/liveops/CreativeContainers/ICreativeContainer.h"
#include "packages/liveops/Downloading/ILiveOpsFilesInUse.h"

namespace SolVendar::LiveOpsSdk {

// Creatives in arrival order (nulls included).
// - EnqueueCreative appends, then raises CreativeReceived.
// - ReleaseCreative removes the first occurrence.
// - IsFileUsed: a held creative holds this very file object (nulls hold none).
class CreativeContainer : public ICreativeContainer, public ILiveOpsFilesInUse {
public:
    std::vector<std::shared_ptr<Creative>> Creatives() const override { return m_creatives; }
    void EnqueueCreative(std::shared_ptr<Creative> creative) override;
    void ReleaseCreative(const std::shared_ptr<Creative>& creative) override;
    bool IsFileUsed(const ILiveOpsFile& file) const override;

    const std::vector<std::shared_ptr<Creative>>& Held() const noexcept { return m_creatives; }

    Engine::Event<CreativeContainer&, const std::shared_ptr<Creative>&> CreativeReceived;

private:
    std::vector<std::shared_ptr<Creative>> m_creatives;
};

} // namespace SolVendar::LiveOpsSdk
