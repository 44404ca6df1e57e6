#include "engine/Scenes/Object.h"

#include <atomic>
#include <cstddef>
#include <new>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/TypeName.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/Transform.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define HEX_POISON_LIFE_BLOCK(block) ASAN_POISON_MEMORY_REGION((block), kLifeBlockSize)
#define HEX_UNPOISON_LIFE_BLOCK(block) ASAN_UNPOISON_MEMORY_REGION((block), kLifeBlockSize)
#else
#define HEX_POISON_LIFE_BLOCK(block) ((void)(block))
#define HEX_UNPOISON_LIFE_BLOCK(block) ((void)(block))
#endif

namespace Engine {

namespace {
std::atomic<int> g_nextInstanceId{0};

// Every object and component has a life record (a copy of a template makes dozens at once),
// so each thread keeps the blocks of the records freed on it and hands them out again. A
// record is freed on the thread that drops its last handle; the blocks a thread keeps go
// when it ends. Kept blocks are poisoned under AddressSanitizer.
constexpr std::size_t kLifeBlockSize = 32;
constexpr std::size_t kMaxKeptLifeBlocks = std::size_t{1} << 16;

class LifeBlocks {
public:
    LifeBlocks() = default;
    LifeBlocks(const LifeBlocks&) = delete;
    LifeBlocks& operator=(const LifeBlocks&) = delete;
    ~LifeBlocks() {
        while (m_head) ::operator delete(Pop());
        // Records dropped later on this thread (by other thread-local or static destructors)
        // are freed at once.
        m_closed = true;
    }

    void* Take() { return m_head ? Pop() : ::operator new(kLifeBlockSize); }
    void Give(void* block) noexcept {
        if (m_closed || m_count >= kMaxKeptLifeBlocks) {
            ::operator delete(block);
            return;
        }
        m_head = ::new (block) Node{m_head};
        HEX_POISON_LIFE_BLOCK(block);
        ++m_count;
    }

private:
    struct Node {
        Node* next;
    };
    Node* Pop() noexcept {
        Node* node = m_head;
        HEX_UNPOISON_LIFE_BLOCK(node);
        m_head = node->next;
        --m_count;
        return node;
    }

    Node* m_head = nullptr;
    std::size_t m_count = 0;
    bool m_closed = false;
};

thread_local LifeBlocks t_lifeBlocks;

// Gives the life record's shared block (count and record in one) from the thread's blocks.
template <typename T>
struct LifeAllocator {
    using value_type = T;
    static constexpr bool kPooled = sizeof(T) <= kLifeBlockSize && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__;

    LifeAllocator() noexcept = default;
    template <typename U>
    LifeAllocator(const LifeAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if constexpr (kPooled)
            if (n == 1) return static_cast<T*>(t_lifeBlocks.Take());
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* block, std::size_t n) noexcept {
        if constexpr (kPooled)
            if (n == 1) return t_lifeBlocks.Give(block);
        std::allocator<T>().deallocate(block, n);
    }
    template <typename U>
    bool operator==(const LifeAllocator<U>&) const noexcept {
        return true;
    }
};

bool IsObjectTransform(Object& object) {
    auto* transform = dynamic_cast<Transform*>(&object);
    if (!transform || !transform->IsAttached()) return false;
    Log::Error("Can't destroy the Transform of '{}'; destroy the game object instead.", transform->Name());
    return true;
}
} // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : m_name(std::move(name)),
      m_instanceId(++g_nextInstanceId),
      m_life(std::allocate_shared<Detail::ObjectLife>(LifeAllocator<Detail::ObjectLife>())) {
    m_life->object = this;
}

Object::Object(const Object& other) : Object(other.m_name) {}

std::string Object::ToString() const {
    std::string text = Name();
    text.append(" (").append(TypeName(typeid(*this))).append(")");
    return text;
}

Object::~Object() { m_life->object = nullptr; }

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyed() || IsObjectTransform(*object)) return;
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) {
        object->DestroyNow();
        return;
    }
    object->m_destroyPending = true;
    runtime->Scenes().ScheduleDestroy(*object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed() || IsObjectTransform(*object)) return;
    object->DestroyNow();
}

} // namespace Engine
