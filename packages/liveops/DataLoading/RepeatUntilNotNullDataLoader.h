#pragma once

#include <chrono>
#include <memory>

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Delay.h"
#include "packages/liveops/DataLoading/IDataLoader.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// Loads until the wrapped loader gives a result, waiting DelayBetweenRetries after each
// null with a logged line; no limit on attempts. Once the runtime's lifetime ends it gives
// the null it has. An exception of the wrapped loader ends the load with it, unretried.
template <typename T>
class RepeatUntilNotNullDataLoader final : public IDataLoader<T> {
    static_assert(NullableData<T>::value, "the loaded type must be able to be null");

public:
    static constexpr int DelayBetweenRetries = 1000; // ms

    RepeatUntilNotNullDataLoader(std::shared_ptr<IDataLoader<T>> dataLoader, std::shared_ptr<ILiveOpsLogger> logger)
        : m_dataLoader(std::move(dataLoader)), m_logger(std::move(logger)) {
        if (!m_dataLoader || !m_logger) throw Engine::ArgumentNullError("The repeating loader needs a loader and a logger.");
    }

    Engine::Task<T> LoadDataAsync() override {
        const Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
        const Engine::CancellationToken lifetime = runtime ? runtime->LifetimeToken() : Engine::CancellationToken::None();
        for (;;) {
            T result = co_await m_dataLoader->LoadDataAsync();
            if (!NullableData<T>::IsNull(result)) co_return result;
            if (m_logger->Enabled())
                m_logger->Log(fmt::format("[SVDLiveOps][Data] Result data is null, retrying to load with delay {}ms.", DelayBetweenRetries));
            bool ended = false;
            try {
                co_await Engine::Delay(std::chrono::milliseconds(DelayBetweenRetries), lifetime);
            } catch (const Engine::OperationCanceledError&) {
                ended = true;
            }
            if (ended || lifetime.IsCancellationRequested()) co_return result;
        }
    }

private:
    std::shared_ptr<IDataLoader<T>> m_dataLoader;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
