// The compiler's runtime is linked in, and assumes that it lasts as long as the process. Its thread library keeps a
// thread-local slot, handles and memory at every unloading, and a host may load the control again and again. The
// runtime needs very little of that library, so that little is supplied here in a form that gives everything back.
#include <pthread.h>

#include <cstdlib>
#include <mutex>

#include "runtime/Win32.h"

namespace __gnu_cxx {
void __freeres();  // Frees the reserve for exceptions.
}

namespace {

struct Lock {
    SRWLOCK handle = SRWLOCK_INIT;

    void lock() { AcquireSRWLockExclusive(&handle); }
    void unlock() { ReleaseSRWLockExclusive(&handle); }
};

// The runtime holds its mutexes for moments and never two at once, so one lock serves for all.
constinit Lock everyMutex;
constinit Lock everyOnce;
CONDITION_VARIABLE everyCondition = CONDITION_VARIABLE_INIT;

// The runtime's one key, under which each thread has the block of its thread_local variables.
class ThreadKey {
public:
    bool Create(void (*destructor)(void*)) {
        m_Destructor = destructor;
        m_Slot = TlsAlloc();
        return m_Slot != TLS_OUT_OF_INDEXES;
    }

    void* Get() const {
        const Entry* entry = OwnEntry();
        return entry ? entry->value : nullptr;
    }

    bool Set(void* value) {
        Entry* entry = OwnEntry();
        if (!entry) entry = AddOwnEntry();
        if (entry) entry->value = value;
        return entry != nullptr;
    }

    void EndThread() {
        Entry* const own = OwnEntry();
        if (!own) return;
        TlsSetValue(m_Slot, nullptr);
        const std::scoped_lock lock(m_Lock);
        Entry** link = &m_First;
        while (*link != own) link = &(*link)->next;
        Destroy(*link);
    }

    // No thread runs the module's code any more.
    void Unload() {
        while (m_First) Destroy(m_First);
        if (m_Slot != TLS_OUT_OF_INDEXES) TlsFree(m_Slot);
    }

private:
    struct Entry {
        void* value;
        Entry* next;
    };

    Entry* OwnEntry() const {
        const DWORD error = GetLastError();
        void* const entry = TlsGetValue(m_Slot);
        SetLastError(error);
        return static_cast<Entry*>(entry);
    }

    // Not with `new`, whose failure would need the very variables that are being made.
    Entry* AddOwnEntry() {
        auto* const entry = static_cast<Entry*>(std::malloc(sizeof(Entry)));
        if (!entry) return nullptr;
        TlsSetValue(m_Slot, entry);
        const std::scoped_lock lock(m_Lock);
        *entry = {nullptr, m_First};
        return m_First = entry;
    }

    void Destroy(Entry*& link) const {
        Entry* const entry = link;
        link = entry->next;
        if (entry->value) m_Destructor(entry->value);
        std::free(entry);
    }

    Lock m_Lock;
    Entry* m_First = nullptr;
    void (*m_Destructor)(void*) = nullptr;
    DWORD m_Slot = TLS_OUT_OF_INDEXES;
};

constinit ThreadKey threadKey;
bool processEnding = false;

// Made before every other static object, and so ended after them.
struct Unloader {
    Unloader() {}  // NOLINT(modernize-use-equals-default): a trivial one would not take part in the order.
    ~Unloader() {
        if (processEnding) return;
        __gnu_cxx::__freeres();
        threadKey.Unload();
    }
};
[[gnu::init_priority(101)]] const Unloader unloader;

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
    if (reason == DLL_THREAD_DETACH) threadKey.EndThread();
    if (reason == DLL_PROCESS_DETACH) processEnding = reserved != nullptr;
    return TRUE;
}

int pthread_once(pthread_once_t* done, void (*action)()) {
    const std::scoped_lock lock(everyOnce);
    if (!*done) action();
    *done = 1;
    return 0;
}

int pthread_key_create(pthread_key_t*, void (*destructor)(void*)) {
    return threadKey.Create(destructor) ? 0 : EAGAIN;
}

void* pthread_getspecific(pthread_key_t) {
    return threadKey.Get();
}

int pthread_setspecific(pthread_key_t, const void* value) {
    return threadKey.Set(const_cast<void*>(value)) ? 0 : ENOMEM;
}

int pthread_mutex_init(pthread_mutex_t*, const pthread_mutexattr_t*) {
    return 0;
}

int pthread_mutex_destroy(pthread_mutex_t*) {
    return 0;
}

int pthread_mutex_lock(pthread_mutex_t*) {
    everyMutex.lock();
    return 0;
}

int pthread_mutex_unlock(pthread_mutex_t*) {
    everyMutex.unlock();
    return 0;
}

int pthread_cond_wait(pthread_cond_t*, pthread_mutex_t*) {
    SleepConditionVariableSRW(&everyCondition, &everyMutex.handle, INFINITE, 0);
    return 0;
}

int pthread_cond_broadcast(pthread_cond_t*) {
    WakeAllConditionVariable(&everyCondition);
    return 0;
}

}  // extern "C"
