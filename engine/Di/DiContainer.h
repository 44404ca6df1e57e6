#pragma once

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Di/IDisposable.h"
#include "engine/Di/IInitializable.h"
#include "engine/Di/Installer.h"
#include "engine/Di/TypeName.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"

namespace Engine {

class DiContainer;

namespace Detail {

using ContractCast = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

template <typename TContract, typename TConcrete>
std::shared_ptr<void> CastToContract(const std::shared_ptr<void>& concrete) {
    std::shared_ptr<TContract> contract = std::static_pointer_cast<TConcrete>(concrete);
    return contract;
}

struct Binding {
    enum class Scope { Transient, Single };

    std::vector<std::type_index> contracts;
    std::vector<std::string> contractNames;
    std::vector<ContractCast> casts; // concrete -> contract, parallel to `contracts`
    std::function<std::shared_ptr<void>(DiContainer&)> factory; // makes the concrete object
    std::type_index concrete = typeid(void);
    std::string concreteName;
    std::string id;
    // Set by WhenInjectedInto: the one type that may receive this binding.
    std::optional<std::type_index> receiver;
    std::string receiverName;
    Scope scope = Scope::Transient;
    bool nonLazy = false;
    bool resolving = false;
    std::shared_ptr<void> instance; // the single instance, once made
    bool initialized = false;

    int ContractIndex(std::type_index type) const;
};

} // namespace Detail

// A dependency-injection context. The application context is the root; each loaded scene has
// one whose parent is the application context or the context of a named scene.
// - Bindings: Bind<Contracts...>() then To<C>() (made by the container: C(DiContainer&) or C(),
//   then C::Inject(DiContainer&) when it has one), FromInstance, FromMethod; WithId; AsSingle
//   (one instance per binding, shared by its contracts) or AsTransient (the default; a new
//   object per resolve; instances are always the same); NonLazy (made when the installation
//   ends). Bind<T>() alone binds T to itself.
// - Resolve looks in this context, then in the parents: a binding here shadows one of the same
//   contract and id above. A missing binding throws InvalidOperationError naming the type; two
//   matches in one context throw as well.
// - Hooks: bindings with the IInitializable contract are initialised once, in the start phase
//   after the installation, by execution order (BindExecutionOrder, lower first) then binding
//   order; the instances held by bindings with the IDisposable contract are disposed when the
//   context goes, in the reverse of that order. Bindings, and the instances they hold, die with
//   the context (a child context keeps its parent alive).
class DiContainer final {
public:
    template <typename... TContracts>
    class BindingBuilder final {
    public:
        using First = std::tuple_element_t<0, std::tuple<TContracts...>>;

        template <typename TConcrete>
        BindingBuilder& To() {
            static_assert(!std::is_base_of_v<Component, TConcrete>,
                          "components are bound with FromInstance, the container cannot make them");
            SetConcrete<TConcrete>();
            m_binding->factory = [](DiContainer& container) -> std::shared_ptr<void> {
                return Construct<TConcrete>(container);
            };
            return *this;
        }

        template <typename TConcrete>
        BindingBuilder& FromInstance(std::shared_ptr<TConcrete> instance) {
            if (!instance) throw ArgumentNullError("Bind<" + m_binding->contractNames.front() + ">: FromInstance of null.");
            SetConcrete<TConcrete>();
            m_binding->instance = std::move(instance);
            m_binding->scope = Detail::Binding::Scope::Single;
            m_binding->factory = nullptr;
            m_instanceBound = true;
            return *this;
        }

        // A scene component; the binding keeps the component alive in memory, not in the scene.
        template <typename TConcrete>
        BindingBuilder& FromInstance(const Ref<TConcrete>& component) {
            if (!component) throw MissingObjectError("Bind<" + m_binding->contractNames.front() + ">: FromInstance of a missing object.");
            auto owner = component.Owner()->shared_from_this();
            return FromInstance(std::shared_ptr<TConcrete>(owner, component.Get()));
        }

        // A component of a new copy of `prefab` (made by InstantiatePrefab of the resolving
        // context, at the root of the active scene); the first TConcrete in its hierarchy.
        template <typename TConcrete>
        BindingBuilder& FromComponentInNewPrefab(const Ref<GameObject>& prefab) {
            SetConcrete<TConcrete>();
            m_binding->factory = [prefab](DiContainer& container) -> std::shared_ptr<void> {
                GameObject& made = container.InstantiatePrefab(prefab.Value());
                Ref<TConcrete> component = made.GetComponentInChildren<TConcrete>(true);
                if (!component)
                    throw InvalidOperationError("The prefab '" + prefab->Name() + "' has no " + TypeNameOf<TConcrete>() + ".");
                return std::shared_ptr<TConcrete>(component.Owner()->shared_from_this(), component.Get());
            };
            return *this;
        }

        // A copy of a plain value.
        BindingBuilder& FromInstance(const First& value)
            requires(sizeof...(TContracts) == 1 && std::is_copy_constructible_v<First>)
        {
            return FromInstance(std::make_shared<First>(value));
        }

        // factory(DiContainer&) returns a std::shared_ptr of the implementation.
        template <typename F>
        BindingBuilder& FromMethod(F factory) {
            using Result = std::invoke_result_t<F&, DiContainer&>;
            using TConcrete = typename Result::element_type;
            SetConcrete<TConcrete>();
            m_binding->factory = [factory = std::move(factory)](DiContainer& container) mutable -> std::shared_ptr<void> {
                std::shared_ptr<TConcrete> made = factory(container);
                return made;
            };
            return *this;
        }

        BindingBuilder& WithId(std::string id) {
            m_binding->id = std::move(id);
            return *this;
        }
        BindingBuilder& AsSingle() {
            m_binding->scope = Detail::Binding::Scope::Single;
            return *this;
        }
        BindingBuilder& AsCached() { return AsSingle(); }
        BindingBuilder& AsTransient() {
            if (!m_instanceBound) m_binding->scope = Detail::Binding::Scope::Transient;
            return *this;
        }
        BindingBuilder& NonLazy() {
            m_binding->nonLazy = true;
            return *this;
        }
        // Only an object of TReceiver may receive the binding: resolved while the container
        // makes or injects a TReceiver (or through ResolveFor<TReceiver>); any other receiver
        // gets an InvalidOperationError naming both types.
        template <typename TReceiver>
        BindingBuilder& WhenInjectedInto() {
            m_binding->receiver = std::type_index(typeid(TReceiver));
            m_binding->receiverName = TypeNameOf<TReceiver>();
            return *this;
        }

    private:
        friend class DiContainer;
        explicit BindingBuilder(Detail::Binding& binding) : m_binding(&binding) {}

        template <typename TConcrete>
        void SetConcrete() {
            static_assert((std::is_convertible_v<TConcrete*, TContracts*> && ...),
                          "the implementation must derive from every contract");
            m_binding->concrete = typeid(TConcrete);
            m_binding->concreteName = TypeNameOf<TConcrete>();
            m_binding->casts = {&Detail::CastToContract<TContracts, TConcrete>...};
        }

        Detail::Binding* m_binding;
        bool m_instanceBound = false;
    };

    // Marks, for its lifetime and on this thread, the object whose dependencies are being
    // resolved (the receiver that WhenInjectedInto bindings check). The container opens one
    // around each object it makes and each behaviour it injects; scopes nest.
    class ReceiverScope final {
    public:
        ReceiverScope(std::type_index receiver, std::string name);
        ~ReceiverScope();
        ReceiverScope(const ReceiverScope&) = delete;
        ReceiverScope& operator=(const ReceiverScope&) = delete;
    };

    // A child context keeps its parent alive.
    explicit DiContainer(std::shared_ptr<DiContainer> parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* Parent() const noexcept { return m_parent.get(); }

    template <typename... TContracts>
    BindingBuilder<TContracts...> Bind() {
        static_assert(sizeof...(TContracts) > 0);
        Detail::Binding& binding = AddBinding({typeid(TContracts)...}, {TypeNameOf<TContracts>()...});
        BindingBuilder<TContracts...> builder(binding);
        using First = typename BindingBuilder<TContracts...>::First;
        if constexpr (sizeof...(TContracts) == 1 && !std::is_abstract_v<First> && !std::is_base_of_v<Component, First> &&
                      (std::is_default_constructible_v<First> || std::is_constructible_v<First, DiContainer&>))
            builder.template To<First>();
        return builder;
    }

    template <typename T>
    BindingBuilder<T> BindInstance(std::shared_ptr<T> instance) {
        auto builder = Bind<T>();
        builder.FromInstance(std::move(instance));
        return builder;
    }

    // Runs a sub-installer made from the arguments.
    template <typename TInstaller, typename... A>
    void Install(A&&... args) {
        TInstaller installer(std::forward<A>(args)...);
        installer.InstallBindings(*this);
    }
    void Install(IInstaller& installer) { installer.InstallBindings(*this); }

    template <typename T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(ResolveRaw(typeid(T), TypeNameOf<T>(), id, true));
    }
    // Resolve on behalf of a TReceiver, for objects the container neither makes nor injects.
    template <typename TReceiver, typename T>
    std::shared_ptr<T> ResolveFor(std::string_view id = {}) {
        ReceiverScope scope(typeid(TReceiver), TypeNameOf<TReceiver>());
        return Resolve<T>(id);
    }
    // Null when nothing is bound (or nothing this receiver may receive).
    template <typename T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(ResolveRaw(typeid(T), TypeNameOf<T>(), id, false));
    }
    // Every match here and in the parents, this context's first (receiver-restricted bindings
    // only for their receiver).
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id = {}) {
        std::vector<std::shared_ptr<T>> all;
        for (auto& raw : ResolveAllRaw(typeid(T), id, true)) all.push_back(std::static_pointer_cast<T>(raw));
        return all;
    }
    template <typename T>
    bool HasBinding(std::string_view id = {}) const {
        return FindBinding(typeid(T), id, true) != nullptr;
    }
    // Bound in this context itself, whatever the parents hold.
    template <typename T>
    bool HasOwnBinding(std::string_view id = {}) const {
        return FindBinding(typeid(T), id, false) != nullptr;
    }

    // Orders IInitializable and IDisposable hooks of instances of T (default 0, lower first).
    template <typename T>
    void BindExecutionOrder(int order) {
        m_executionOrder[typeid(T)] = order;
    }

    // Calls the behaviour's Inject with this context.
    void Inject(Behaviour& behaviour);
    // Adds a component whose Inject runs before its Awake.
    template <typename T, typename... A>
    T& InstantiateComponent(GameObject& object, A&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto component = std::make_shared<T>(std::forward<A>(args)...);
        T& result = *component;
        object.AttachComponent(std::move(component), false);
        InjectAndAwaken(result);
        return result;
    }
    // GameObject::Instantiate whose clones are injected before their Awake.
    GameObject& InstantiatePrefab(const GameObject& prefab, Transform* parent = nullptr);

    // Context hooks, run by the engine.
    void ResolveNonLazy();
    void Initialize();
    void Dispose();

private:
    template <typename TConcrete>
    static std::shared_ptr<TConcrete> Construct(DiContainer& container) {
        std::shared_ptr<TConcrete> made;
        if constexpr (std::is_constructible_v<TConcrete, DiContainer&>)
            made = std::make_shared<TConcrete>(container);
        else
            made = std::make_shared<TConcrete>();
        if constexpr (requires(TConcrete& object) { object.Inject(container); }) made->Inject(container);
        return made;
    }

    Detail::Binding& AddBinding(std::vector<std::type_index> contracts, std::vector<std::string> names);
    const Detail::Binding* FindBinding(std::type_index contract, std::string_view id, bool searchParents) const;
    std::shared_ptr<void> ResolveRaw(std::type_index contract, const std::string& name, std::string_view id, bool required);
    std::vector<std::shared_ptr<void>> ResolveAllRaw(std::type_index contract, std::string_view id, bool searchParents);
    std::shared_ptr<void> Instantiate(Detail::Binding& binding, std::type_index contract);
    int ExecutionOrderOf(std::type_index concrete) const;
    void InjectAndAwaken(Behaviour& behaviour);

    std::shared_ptr<DiContainer> m_parent;
    std::vector<std::unique_ptr<Detail::Binding>> m_bindings;
    std::unordered_map<std::type_index, std::vector<Detail::Binding*>> m_byContract;
    std::unordered_map<std::type_index, int> m_executionOrder;
    bool m_disposed = false;
};

} // namespace Engine
