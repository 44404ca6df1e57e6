#pragma once

#include <any>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    // Adds or replaces the entry of exactly T.
    template <typename T>
    void RegisterService(std::shared_ptr<T> service) {
        Store(std::type_index(typeid(T)), std::any(std::move(service)));
    }
    // The object registered under exactly T (a stored null is null); KeyNotFoundError for a
    // type never registered.
    template <typename T>
    std::shared_ptr<T> GetService() const {
        return std::any_cast<std::shared_ptr<T>>(Find(std::type_index(typeid(T))));
    }
    // Drops every entry (the entries' destructors run after the registry is empty).
    virtual void Clear() noexcept = 0;

protected:
    virtual void Store(std::type_index key, std::any service) = 0;
    virtual const std::any& Find(std::type_index key) const = 0;
};

class ServiceLocator final : public IServiceLocator {
public:
    void Clear() noexcept override {
        std::unordered_map<std::type_index, std::any> services;
        services.swap(m_services);
    }

protected:
    void Store(std::type_index key, std::any service) override { m_services[key] = std::move(service); }
    const std::any& Find(std::type_index key) const override {
        const auto it = m_services.find(key);
        if (it == m_services.end())
            throw Engine::KeyNotFoundError(std::string("[SVDLiveOps] No service is registered for ") + key.name() + ".");
        return it->second;
    }

private:
    std::unordered_map<std::type_index, std::any> m_services;
};

} // namespace SolVendar::LiveOpsSdk
