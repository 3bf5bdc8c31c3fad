/*
 * Adapts the two Win32 lock kinds to the lock, tryLock, unlock and destroy shape that OwnedLock
 * wraps. A critical section lives inside the object, and a kernel mutex is held by handle. Each
 * also inherits Win32Thread's current-thread id and comparison for OwnedLock's use. The macros at
 * the end bind each wrapped lock to a platform primitive's method names.
 */
#include <tarv/platform/platform.h>

#include <windows.h>

#include "../common/owned_lock.h"

namespace tarv::platform {

namespace {

struct Win32Thread {
    using ThreadId = DWORD;  // 0 is no thread's id
    static ThreadId currentThread() { return GetCurrentThreadId(); }
    // Ids are compared by value, and a Win32 thread id stays unique only while its thread runs.
    static bool sameThread(ThreadId a, ThreadId b) { return a == b; }
};

// A CRITICAL_SECTION: its owner may enter again.
struct Win32CriticalSection : Win32Thread {
    CRITICAL_SECTION section;
    // InitializeCriticalSection returns nothing, so construction reports no failure. Call destroy
    // once, after the last unlock.
    Win32CriticalSection() { InitializeCriticalSection(&section); }
    void lock() { EnterCriticalSection(&section); }
    // Nonzero also when the calling thread already owns the section and enters it again.
    bool tryLock() { return TryEnterCriticalSection(&section) != 0; }
    void unlock() { LeaveCriticalSection(&section); }
    void destroy() { DeleteCriticalSection(&section); }
};

// A mutex object: recursive for the thread that holds it.
struct Win32Mutex : Win32Thread {
    // Unnamed, so private to this process, and not owned when created.
    HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
    // The wait result is ignored, so an abandoned mutex is taken like a released one.
    void lock() { WaitForSingleObject(mutex, INFINITE); }
    bool tryLock() {
        DWORD result = WaitForSingleObject(mutex, 0);
        // WAIT_ABANDONED also grants ownership: the previous owner ended without releasing it.
        return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    }
    void unlock() { ReleaseMutex(mutex); }
    void destroy() { CloseHandle(mutex); }
};

using CriticalSectionLock = OwnedLock<Win32CriticalSection>;
using MutexLock = OwnedLock<Win32Mutex>;

}  // namespace

TARV_PLATFORM_DEFINE_PRIMITIVE(CriticalSectionPrimitive, CriticalSectionLock, enter, tryEnter, leave)
TARV_PLATFORM_DEFINE_PRIMITIVE(RecursiveMutexPrimitive, MutexLock, lock, tryLock, unlock)

}  // namespace tarv::platform
