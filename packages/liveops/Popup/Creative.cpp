/*
 * Runs one creative's popup from load to close. Preloading and showing both await the same kept
 * load task; showing then copies the loaded template, fills the copy and listens for its close
 * parts, which lead back to Close. Both coroutines are static and take a shared_ptr to the
 * creative, so it outlives their awaits, and both turn a caught failure into log entries.
 * GetOffers reads the model alone and needs no popup.
 */
#include "packages/liveops/Popup/Creative.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "packages/liveops/LiveOps/LogText.h"

namespace SolVendar::LiveOpsSdk {

Creative::Creative(std::shared_ptr<CreativeModel> creativeModel, std::shared_ptr<ILiveOpsFile> liveOpsFile, Services services)
    : m_model(std::move(creativeModel)), m_file(std::move(liveOpsFile)), m_services(std::move(services)) {
    if (!m_model) throw Engine::ArgumentNullError("creativeModel");
}

Engine::Task<Engine::Ref<LiveOpsPopupComponent>> Creative::LoadPopupAsync() {
    if (!m_loadTask) {
        try {
            if (!m_file) throw Engine::InvalidOperationError("The creative has no file.");
            m_loadTask = m_file->LoadAsync(m_model->InternalName);
        } catch (...) {
            // A missing file or a throw from LoadAsync becomes a failed task, so the error
            // surfaces at the co_await in Show or PreLoad and is logged there, and later calls
            // meet the same failure.
            m_loadTask = Engine::Task<Engine::Ref<LiveOpsPopupComponent>>::FromException(std::current_exception());
        }
    }
    return m_loadTask;
}

// shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the creative.
Engine::Task<Engine::Ref<LiveOpsPopupComponent>> Creative::ShowPopupAsync() { return Show(shared_from_this()); }

Engine::Task<Engine::Ref<LiveOpsPopupComponent>> Creative::Show(std::shared_ptr<Creative> self) {
    std::exception_ptr failure;
    try {
        const Engine::Task<Engine::Ref<LiveOpsPopupComponent>> load = self->LoadPopupAsync();
        const Engine::Ref<LiveOpsPopupComponent> popupTemplate = co_await load;
        if (!popupTemplate) throw Engine::InvalidOperationError("The file gave no popup template.");
        if (!self->m_services.instantiateFactory) throw Engine::InvalidOperationError("The creative has no instantiate factory.");
        // Stored before Show fills it, so that if filling throws, Close can still find the
        // half-made copy and destroy it.
        self->m_popup = self->m_services.instantiateFactory->InstantiateTemplate(popupTemplate->GetGameObject());
        if (!self->m_popup) throw Engine::InvalidOperationError("The popup copy has no LiveOpsPopupComponent.");
        self->m_popup->Show(*self->m_model, self->m_services.layoutInteractivity, self->m_services.processDelegate,
                            *self->m_services.logger, self->m_services.time);
        // The handler holds the creative weakly: the creative owns the subscription, and a
        // shared_ptr in the handler could keep it alive through its own popup.
        const std::weak_ptr<Creative> weak = self;
        self->m_closeSubscription = self->m_popup->ConnectClosed([weak](Engine::GameObject&) {
            if (const auto creative = weak.lock()) creative->Close();
        });
        self->Displayed.Invoke(*self);
        co_return self->m_popup;
    } catch (...) {
        failure = std::current_exception();
    }
    self->LogFailure("instantiate", failure);
    co_return Engine::Ref<LiveOpsPopupComponent>{};
}

Engine::Task<> Creative::PreLoadPopupAsync() { return PreLoad(shared_from_this()); }

Engine::Task<> Creative::PreLoad(std::shared_ptr<Creative> self) {
    std::exception_ptr failure;
    try {
        const Engine::Task<Engine::Ref<LiveOpsPopupComponent>> load = self->LoadPopupAsync();
        const Engine::Ref<LiveOpsPopupComponent> popupTemplate = co_await load;
        if (!popupTemplate) throw Engine::InvalidOperationError("The file gave no popup template.");
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    self->LogFailure("preload", failure);
}

void Creative::LogFailure(const char* what, const std::exception_ptr& error) {
    if (m_services.logger)
        m_services.logger->LogError("[SVDLiveOps] Failed to " + std::string(what) + " popup \"" + LogText::Escaped(m_model->InternalName) +
                                    "\"");
    Engine::Log::Exception(error);
}

void Creative::Close() {
    const auto keep = weak_from_this().lock(); // a Closed handler may drop the last owner
    if (m_popup) {
        m_closeSubscription.Disconnect();
        Engine::GameObject& popupObject = m_popup->GetGameObject();
        popupObject.SetActive(false);
        Engine::Object::Destroy(&popupObject);
    }
    // Needed for a copy that was already destroyed elsewhere: the block above is then skipped, but
    // the subscription still has to go.
    m_closeSubscription.Disconnect();
    m_popup.Reset();
    // Raised after m_popup is emptied, so a handler finds no popup on show, and before the file is
    // unloaded.
    Closed.Invoke(*this);
    if (m_file && m_file->Loaded()) m_file->Unload();
}

std::vector<OfferContainerLayoutValue> Creative::GetOffers() const {
    std::vector<OfferContainerLayoutValue> offers;
    if (!m_model->Layout) return offers;
    // Two passes put the group offers first: a layout of container A, a group with B and C, then
    // container D gives B, C, A, D.
    for (const auto& element : *m_model->Layout)
        if (element)
            if (const auto* group = As<SequentialOffersLayoutValue>(*element))
                offers.insert(offers.end(), group->Value.Offers.begin(), group->Value.Offers.end());
    for (const auto& element : *m_model->Layout)
        if (element)
            if (const auto* offer = As<OfferContainerLayoutValue>(*element)) offers.push_back(offer->Value);
    return offers;
}

} // namespace SolVendar::LiveOpsSdk
