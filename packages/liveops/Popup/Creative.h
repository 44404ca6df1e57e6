#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/Task.h"
#include "packages/liveops/Downloading/ILiveOpsFile.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/LiveOps/ILiveOpsProcessDelegate.h"
#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Popup/ICreativeInstantiateTemplateFactory.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"
#include "packages/liveops/Trigger/ITime.h"

namespace SolVendar::LiveOpsSdk {

// A creative ready to show: its model, its downloaded file and the services its popup uses.
// Held by shared_ptr (its tasks keep it alive).
// - The template is loaded once, on the first PreLoadPopupAsync or ShowPopupAsync; the load
//   task is kept, so overlapping calls share it and a failed load stays failed.
// - ShowPopupAsync: a fresh copy through the factory (kept before it is filled), Show, the
//   close handler on its close components, Displayed; the copy. Any failure: the error line
//   "[SVDLiveOps] Failed to instantiate popup \"<name>\"", the exception entry, an empty Ref.
// - Close: the copy (while alive) unsubscribed, switched off and destroyed, then Closed, then
//   the file unloaded when loaded. Also when nothing is shown.
class Creative final : public std::enable_shared_from_this<Creative> {
public:
    struct Services {
        std::shared_ptr<ILiveOpsProcessDelegate> processDelegate;
        std::shared_ptr<ILiveOpsLogger> logger;
        std::shared_ptr<ILayoutInteractivity> layoutInteractivity;
        std::shared_ptr<ITime> time;
        std::shared_ptr<ICreativeInstantiateTemplateFactory> instantiateFactory;
    };

    Creative(std::shared_ptr<CreativeModel> creativeModel, std::shared_ptr<ILiveOpsFile> liveOpsFile, Services services);

    const CreativeModel& Model() const noexcept { return *m_model; }
    std::int64_t Id() const noexcept { return m_model->Id; }
    std::uint32_t VariantId() const noexcept { return m_model->VariantId; }
    const std::string& ConfigRef() const noexcept { return m_model->ConfigRef; }
    ManifestCreativeType CreativeType() const noexcept { return m_model->CreativeType; }
    const std::optional<std::vector<std::string>>& StoreProductIds() const noexcept { return m_model->StoreProductIds; }
    const std::shared_ptr<ILiveOpsFile>& LiveOpsFile() const noexcept { return m_file; }

    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> ShowPopupAsync();
    // Completes normally also when the load fails ("Failed to preload popup" is logged).
    Engine::Task<> PreLoadPopupAsync();
    void Close();

    // The offers of every "offer_container_group", group by group, then every "offer_container"
    // value, in layout order.
    std::vector<OfferContainerLayoutValue> GetOffers() const;

    // The popup copy on show (null when none).
    const Engine::Ref<LiveOpsPopupComponent>& Popup() const noexcept { return m_popup; }

    Engine::Event<Creative&> Displayed;
    Engine::Event<Creative&> Closed;

private:
    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> LoadPopupAsync();
    static Engine::Task<Engine::Ref<LiveOpsPopupComponent>> Show(std::shared_ptr<Creative> self);
    static Engine::Task<> PreLoad(std::shared_ptr<Creative> self);
    void LogFailure(const char* what, const std::exception_ptr& error);

    std::shared_ptr<CreativeModel> m_model;
    std::shared_ptr<ILiveOpsFile> m_file;
    Services m_services;
    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> m_loadTask;
    Engine::Ref<LiveOpsPopupComponent> m_popup;
    LiveOpsPopupComponent::ClosedSubscription m_closeSubscription;
};

} // namespace SolVendar::LiveOpsSdk
