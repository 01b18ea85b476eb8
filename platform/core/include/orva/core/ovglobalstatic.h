#pragma once
// A process-wide object built on first use under a thread-safe one-time guard and destroyed at
// exit (or when its library is unloaded). After destruction it reports itself destroyed.

#include <atomic>
#include <mutex>
#include <new>

template <typename T> class OvGlobalStatic {
public:
    enum State { Uninitialized, Initialized, Destroyed };

    // The guard is a lock and the state, not std::call_once: a library that holds one then
    // needs no thread-local storage of the runtime, which costs its loading symbol lookups.
    template <typename Init> T* get(Init&& init) {
        if (m_state.load(std::memory_order_acquire) == Uninitialized) {
            std::lock_guard guard(m_lock);
            if (m_state.load(std::memory_order_relaxed) == Uninitialized) {
                m_value = new (m_storage) T(init());
                m_state.store(Initialized, std::memory_order_release);
            }
        }
        return m_state.load(std::memory_order_acquire) == Initialized ? m_value : nullptr;
    }
    T* get() {
        return get([] { return T(); });
    }

    bool exists() const { return m_state.load(std::memory_order_acquire) == Initialized; }
    bool isDestroyed() const { return m_state.load(std::memory_order_acquire) == Destroyed; }

    ~OvGlobalStatic() {
        if (m_state.load() == Initialized) m_value->~T();
        m_state.store(Destroyed);
    }

private:
    std::mutex m_lock;
    std::atomic<State> m_state{Uninitialized};
    T* m_value = nullptr;
    alignas(T) unsigned char m_storage[sizeof(T)];
};
