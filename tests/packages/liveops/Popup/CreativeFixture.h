#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/liveops/Popup/Creative.h"
#include "packages/liveops/Popup/CreativeInstantiateTemplateFactory.h"

namespace SolVendar::LiveOpsSdk::Testing {

// A creative's file for tests: LoadAsync records the name and answers Template (an empty Ref
// unless set), or stays pending while Pending; Unload records and clears Loaded.
class RecordingLiveOpsFile final : public ILiveOpsFile {
public:
    bool Loaded() const override { return IsLoaded; }
    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> LoadAsync(const std::string& popupName) override {
        Loads.push_back(popupName);
        if (Pending) return Pending->Task();
        if (Fails) return Engine::Task<Engine::Ref<LiveOpsPopupComponent>>::FromException(
            std::make_exception_ptr(Engine::InvalidOperationError("the file is broken")));
        IsLoaded = true;
        return Engine::Task<Engine::Ref<LiveOpsPopupComponent>>::FromResult(Template);
    }
    void Unload() override {
        ++Unloads;
        IsLoaded = false;
    }

    bool IsLoaded = false;
    bool Fails = false;
    Engine::Ref<LiveOpsPopupComponent> Template;
    std::shared_ptr<Engine::TaskCompletionSource<Engine::Ref<LiveOpsPopupComponent>>> Pending;
    std::vector<std::string> Loads;
    int Unloads = 0;
};

// The model every fixture creative carries: its id and internal name, no layout.
inline std::shared_ptr<CreativeModel> FixtureModel(std::int64_t id, std::string internalName = "Offer") {
    auto model = std::make_shared<CreativeModel>();
    model->Id = id;
    model->InternalName = std::move(internalName);
    return model;
}

// A creative over `model` and `file` with the default factory and the given services.
inline std::shared_ptr<Creative> NewCreative(std::shared_ptr<CreativeModel> model,
                                             std::shared_ptr<ILiveOpsFile> file = std::make_shared<RecordingLiveOpsFile>(),
                                             Creative::Services services = {}) {
    if (!services.instantiateFactory) services.instantiateFactory = std::make_shared<CreativeInstantiateTemplateFactory>();
    return std::make_shared<Creative>(std::move(model), std::move(file), std::move(services));
}

inline std::shared_ptr<Creative> NewCreative(std::int64_t id) { return NewCreative(FixtureModel(id)); }

} // namespace SolVendar::LiveOpsSdk::Testing
