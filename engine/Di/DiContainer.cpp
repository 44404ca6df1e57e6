/*
 * Stores bindings and turns a contract and id into an object, searching from this context up
 * through its parents. ResolveRaw and ResolveAllRaw pick the bindings, and Instantiate returns the
 * held instance or runs the factory, which may resolve further dependencies recursively. A
 * per-thread stack of receivers tells which object is being supplied, so restricted bindings can
 * be refused. ResolveNonLazy, Initialize and Dispose walk the context's own bindings and log a
 * failure of one so that the rest still run.
 */
#include "engine/Di/DiContainer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Scenes/Lifecycle.h"

namespace Engine {

namespace {
std::string IdText(std::string_view id) { return id.empty() ? std::string() : fmt::format(" with id '{}'", id); }

struct Receiver {
    std::type_index type;
    std::string name;
};
// The back is the object being supplied now. Entries below it are the objects waiting for that
// one.
thread_local std::vector<Receiver> t_receivers;

// Only the innermost receiver counts: if A is being made and needs B, a binding restricted to A is
// refused to B.
bool Admits(const Detail::Binding& binding) {
    return !binding.receiver || (!t_receivers.empty() && t_receivers.back().type == *binding.receiver);
}
} // namespace

DiContainer::ReceiverScope::ReceiverScope(std::type_index receiver, std::string name) {
    t_receivers.push_back({receiver, std::move(name)});
}

DiContainer::ReceiverScope::~ReceiverScope() { t_receivers.pop_back(); }

// The index is valid for contracts, contractNames and casts alike, which run in parallel; -1 means
// the contract is not among them.
int Detail::Binding::ContractIndex(std::type_index type) const {
    for (std::size_t i = 0; i < contracts.size(); ++i)
        if (contracts[i] == type) return static_cast<int>(i);
    return -1;
}

DiContainer::DiContainer(std::shared_ptr<DiContainer> parent) : m_parent(std::move(parent)) {}

// Does nothing more if Dispose was already called, as m_disposed is then set.
DiContainer::~DiContainer() { Dispose(); }

Detail::Binding& DiContainer::AddBinding(std::vector<std::type_index> contracts, std::vector<std::string> names) {
    auto binding = std::make_unique<Detail::Binding>();
    binding->contracts = std::move(contracts);
    binding->contractNames = std::move(names);
    // The raw pointers here and in the builder stay valid while m_bindings grows, because each
    // binding is a separate heap object.
    for (const auto& contract : binding->contracts) m_byContract[contract].push_back(binding.get());
    m_bindings.push_back(std::move(binding));
    return *m_bindings.back();
}

// Receiver restrictions are not checked here, so a binding can be found that ResolveRaw would
// refuse.
const Detail::Binding* DiContainer::FindBinding(std::type_index contract, std::string_view id, bool searchParents) const {
    for (const DiContainer* container = this; container; container = container->m_parent.get()) {
        auto it = container->m_byContract.find(contract);
        if (it != container->m_byContract.end())
            for (const Detail::Binding* binding : it->second)
                if (binding->id == id) return binding;
        if (!searchParents) break;
    }
    return nullptr;
}

std::shared_ptr<void> DiContainer::ResolveRaw(std::type_index contract, const std::string& name, std::string_view id,
                                              bool required) {
    for (DiContainer* container = this; container; container = container->m_parent.get()) {
        auto it = container->m_byContract.find(contract);
        if (it == container->m_byContract.end()) continue;
        Detail::Binding* match = nullptr;
        const Detail::Binding* refused = nullptr;
        int count = 0;
        for (Detail::Binding* binding : it->second) {
            if (binding->id != id) continue;
            if (!Admits(*binding)) {
                // The first refused binding is kept for the error text.
                if (!refused) refused = binding;
                continue;
            }
            if (!match) match = binding;
            ++count;
        }
        // Refused bindings are not counted, so two bindings of one contract and id can coexist
        // when restricted to different receivers.
        if (count > 1)
            throw InvalidOperationError(fmt::format("Found {} bindings of '{}'{} in one context where one was expected.",
                                                    count, name, IdText(id)));
        // The context that owns the binding makes the object, so its dependencies are looked up
        // from there and not from the child context that asked.
        if (match) return container->Instantiate(*match, contract);
        if (refused && required) {
            const std::string receiver = t_receivers.empty() ? std::string("no receiver") : "'" + t_receivers.back().name + "'";
            throw InvalidOperationError(fmt::format("'{}'{} may be injected only into '{}'; refused for {}.", name, IdText(id),
                                                    refused->receiverName, receiver));
        }
        // A refusal ends the search as well: a parent's binding of the same contract and id is not
        // tried.
        if (refused) return nullptr;
    }
    if (!required) return nullptr;
    throw InvalidOperationError(
        fmt::format("Unable to resolve '{}'{}: nothing is bound to it in this context or its parents.", name, IdText(id)));
}

std::vector<std::shared_ptr<void>> DiContainer::ResolveAllRaw(std::type_index contract, std::string_view id,
                                                              bool searchParents) {
    std::vector<std::shared_ptr<void>> all;
    for (DiContainer* container = this; container; container = container->m_parent.get()) {
        auto it = container->m_byContract.find(contract);
        if (it != container->m_byContract.end()) {
            // Iterates over a copy, since a factory may bind the same contract and so reallocate
            // the original vector.
            std::vector<Detail::Binding*> bindings = it->second;
            for (Detail::Binding* binding : bindings)
                if (binding->id == id && Admits(*binding)) all.push_back(container->Instantiate(*binding, contract));
        }
        if (!searchParents) break;
    }
    return all;
}

std::shared_ptr<void> DiContainer::Instantiate(Detail::Binding& binding, std::type_index contract) {
    const int index = binding.ContractIndex(contract);
    const std::string& name = binding.contractNames[static_cast<std::size_t>(index)];
    // Tested before the factory, because FromInstance leaves the factory null. The held pointer
    // addresses the concrete object; the cast moves it to the contract's base, whose address can
    // differ under multiple inheritance.
    if (binding.instance) return binding.casts[static_cast<std::size_t>(index)](binding.instance);
    if (!binding.factory)
        throw InvalidOperationError(fmt::format("The binding of '{}' has no implementation (To, FromInstance or FromMethod).", name));
    // The flag is still set only if the factory, directly or through other bindings, asked for its
    // own binding again.
    if (binding.resolving) throw InvalidOperationError(fmt::format("Circular dependency while resolving '{}'.", name));
    binding.resolving = true;
    std::shared_ptr<void> made;
    try {
        // While the factory runs, the object being made is the receiver of whatever it resolves.
        ReceiverScope receiver(binding.concrete, binding.concreteName);
        made = binding.factory(*this);
    } catch (...) {
        // Cleared on failure too, or the next attempt would be reported as circular.
        binding.resolving = false;
        throw;
    }
    binding.resolving = false;
    if (!made) throw InvalidOperationError(fmt::format("The factory of '{}' returned nothing.", name));
    if (binding.scope == Detail::Binding::Scope::Single) binding.instance = made;
    return binding.casts[static_cast<std::size_t>(index)](made);
}

// The nearest context with an entry wins, so a child can override its parent's order; without any
// the order is 0.
int DiContainer::ExecutionOrderOf(std::type_index concrete) const {
    for (const DiContainer* container = this; container; container = container->m_parent.get()) {
        auto it = container->m_executionOrder.find(concrete);
        if (it != container->m_executionOrder.end()) return it->second;
    }
    return 0;
}

void DiContainer::Inject(Behaviour& behaviour) {
    ReceiverScope receiver(typeid(behaviour), TypeName(typeid(behaviour)));
    behaviour.Inject(*this);
}

void DiContainer::InjectAndAwaken(Behaviour& behaviour) {
    // Injection must come first, as Refresh may awaken the behaviour.
    Lifecycle::Inject(behaviour, *this);
    Lifecycle::Refresh(behaviour);
}

GameObject& DiContainer::InstantiatePrefab(const GameObject& prefab, Transform* parent) {
    CloneMap map;
    return GameObject::InstantiateWith(prefab, parent, false, map, this);
}

void DiContainer::ResolveNonLazy() {
    // Loops by index with the size read anew, because a factory may add bindings; those are then
    // visited too.
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        Detail::Binding& binding = *m_bindings[i];
        if (!binding.nonLazy || binding.instance) continue;
        try {
            Instantiate(binding, binding.contracts.front());
        } catch (...) {
            Log::Exception(std::current_exception(), fmt::format("Non-lazy binding of '{}'", binding.contractNames.front()));
        }
    }
}

void DiContainer::Initialize() {
    std::vector<Detail::Binding*> pending;
    // Collected before any hook runs, so bindings added by a hook wait for a later call.
    for (auto& binding : m_bindings)
        if (!binding->initialized && binding->ContractIndex(typeid(IInitializable)) >= 0) pending.push_back(binding.get());
    // Stability keeps binding order among equals: orders 0, -5, 0 run as the second, the first,
    // the third.
    std::stable_sort(pending.begin(), pending.end(), [this](const Detail::Binding* a, const Detail::Binding* b) {
        return ExecutionOrderOf(a->concrete) < ExecutionOrderOf(b->concrete);
    });
    for (Detail::Binding* binding : pending) {
        // Marked before the call, so a hook that throws is not run again.
        binding->initialized = true;
        try {
            std::static_pointer_cast<IInitializable>(Instantiate(*binding, typeid(IInitializable)))->Initialize();
        } catch (...) {
            Log::Exception(std::current_exception(), fmt::format("Initialize of '{}'", binding->concreteName));
        }
    }
}

void DiContainer::Dispose() {
    if (m_disposed) return;
    // Set first, so a Dispose hook that reaches this method again returns at once.
    m_disposed = true;
    std::vector<Detail::Binding*> held;
    // Only held instances qualify; transient objects are not kept by their binding and are not
    // disposed here.
    for (auto& binding : m_bindings)
        if (binding->instance && binding->ContractIndex(typeid(IDisposable)) >= 0) held.push_back(binding.get());
    std::stable_sort(held.begin(), held.end(), [this](const Detail::Binding* a, const Detail::Binding* b) {
        return ExecutionOrderOf(a->concrete) < ExecutionOrderOf(b->concrete);
    });
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        Detail::Binding& binding = **it;
        try {
            // The instance exists, so Instantiate only casts it and no factory runs.
            std::static_pointer_cast<IDisposable>(Instantiate(binding, typeid(IDisposable)))->Dispose();
        } catch (...) {
            Log::Exception(std::current_exception(), fmt::format("Dispose of '{}'", binding.concreteName));
        }
    }
}

} // namespace Engine
