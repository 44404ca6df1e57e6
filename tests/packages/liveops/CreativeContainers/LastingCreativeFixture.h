#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "packages/liveops/CreativeContainers/LastingCreativeContainer.h"
#include "tests/packages/liveops/Popup/CreativeFixture.h"

namespace SolVendar::LiveOpsSdk::Testing {

// A lasting creative model whose three creative models carry its id.
inline std::shared_ptr<LastingCreativeModel> FixtureLastingModel(std::int64_t id, bool withShopCreative = false,
                                                                 std::optional<Engine::DateTime> validTo = std::nullopt) {
    auto model = std::make_shared<LastingCreativeModel>();
    model->Id = id;
    model->CreativeModel.Id = id;
    model->CreativeModel.InternalName = "Offer";
    model->IconCreativeModel.Id = id;
    model->IconCreativeModel.InternalName = "Icon";
    if (withShopCreative) {
        model->ShopCreativeModel.emplace();
        model->ShopCreativeModel->Id = id;
        model->ShopCreativeModel->InternalName = "Shop";
    }
    model->ValidTo = validTo;
    return model;
}

// A creative over the very model object held in `owner`.
inline std::shared_ptr<Creative> CreativeOver(const std::shared_ptr<LastingCreativeModel>& owner, CreativeModel& model,
                                              std::shared_ptr<ILiveOpsFile> file = std::make_shared<RecordingLiveOpsFile>()) {
    return NewCreative(std::shared_ptr<CreativeModel>(owner, &model), std::move(file));
}

// The three creatives of one lasting model (the shop creative when the model has one).
struct LastingParts {
    std::shared_ptr<Creative> creative, icon, shop;
};
inline LastingParts PartsOf(const std::shared_ptr<LastingCreativeModel>& model) {
    LastingParts parts{CreativeOver(model, model->CreativeModel), CreativeOver(model, model->IconCreativeModel), nullptr};
    if (model->ShopCreativeModel) parts.shop = CreativeOver(model, *model->ShopCreativeModel);
    return parts;
}

inline LastingCreativeModelList ListOf(const std::vector<std::shared_ptr<LastingCreativeModel>>& models) {
    return LastingCreativeModelList(models.begin(), models.end());
}

} // namespace SolVendar::LiveOpsSdk::Testing
