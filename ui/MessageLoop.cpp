/*
 * Drives a thread's message pump, where filters can swallow messages before translation and idle
 * handlers run while the queue is empty. A process-wide list maps each thread to its one
 * registered loop. Run peeks for work and calls the idle handlers until none asks for more, then
 * blocks in GetMessageW. Filters and handlers are held as raw pointers and are not owned, and
 * every registry call takes the registry's critical section.
 */
#include "ui/MessageLoop.h"

#include <algorithm>

namespace ui {

namespace {

// A program runs a loop or two, so a short list does.
struct LoopEntry {
    DWORD threadId;
    MessageLoop* loop;
};

struct LoopRegistry {
    CRITICAL_SECTION lock;
    std::vector<LoopEntry> loops;
    LoopRegistry() { ::InitializeCriticalSection(&lock); }
    ~LoopRegistry() { ::DeleteCriticalSection(&lock); }

    std::vector<LoopEntry>::iterator Find(DWORD threadId) {
        return std::find_if(loops.begin(), loops.end(),
                            [threadId](const LoopEntry& entry) { return entry.threadId == threadId; });
    }
};

// Made at program start, before any thread can run a loop.
LoopRegistry registry;

class Lock {
public:
    explicit Lock(CRITICAL_SECTION& section) : section(section) { ::EnterCriticalSection(&section); }
    ~Lock() { ::LeaveCriticalSection(&section); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    CRITICAL_SECTION& section;
};

template <typename T>
void Remove(std::vector<T*>& list, T* item) {
    // Erase-remove drops every copy of the item, so a pointer that was added twice goes with one
    // call.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

void MessageLoop::AddMessageFilter(MessageFilter* filter) { filters.push_back(filter); }
void MessageLoop::RemoveMessageFilter(MessageFilter* filter) { Remove(filters, filter); }
void MessageLoop::AddIdleHandler(IdleHandler* handler) { idleHandlers.push_back(handler); }
void MessageLoop::RemoveIdleHandler(IdleHandler* handler) { Remove(idleHandlers, handler); }

bool MessageLoop::IsIdleMessage(const MSG& msg) {
    switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
    case WM_PAINT:
    case 0x0118:  // the system timer behind caret blinking
        return false;
    }
    return true;
}

bool MessageLoop::PreTranslateMessage(MSG* msg) {
    // A filter may add or remove filters while it runs, so walk a copy; newest first.
    std::vector<MessageFilter*> snapshot(filters.rbegin(), filters.rend());
    for (MessageFilter* filter : snapshot) {
        // A filter that an earlier one removed during this pass is skipped.
        if (std::find(filters.begin(), filters.end(), filter) == filters.end()) continue;
        if (filter->PreTranslateMessage(msg)) return true;
    }
    return false;
}

bool MessageLoop::OnIdle(int idleCount) {
    std::vector<IdleHandler*> snapshot(idleHandlers);
    bool again = false;
    // Every handler is called, oldest first, even after one has asked for another round.
    for (IdleHandler* handler : snapshot) {
        if (std::find(idleHandlers.begin(), idleHandlers.end(), handler) == idleHandlers.end()) continue;
        if (handler->OnIdle(idleCount)) again = true;
    }
    return again;
}

int MessageLoop::Run() {
    bool doIdle = true;
    int idleCount = 0;
    MSG msg{};
    for (;;) {
        // Idle handlers run only while the queue is empty. Once all of them return false, idling
        // stops until a message that IsIdleMessage accepts arrives, and idleCount counts the
        // rounds since then, starting at 0.
        while (doIdle && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++)) doIdle = false;
        }
        BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        // -1 means GetMessageW failed, and the loop simply tries again.
        if (got == -1) continue;
        if (!got) break;
        if (!PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        if (IsIdleMessage(msg)) {
            doIdle = true;
            idleCount = 0;
        }
    }
    // msg holds WM_QUIT here, and its wParam carries the exit code.
    return static_cast<int>(msg.wParam);
}

bool Module::AddMessageLoop(MessageLoop* loop) {
    Lock lock(registry.lock);
    DWORD threadId = ::GetCurrentThreadId();
    // One loop per thread: a second registration from the same thread is refused.
    if (registry.Find(threadId) != registry.loops.end()) return false;
    registry.loops.push_back({threadId, loop});
    return true;
}

bool Module::RemoveMessageLoop() {
    Lock lock(registry.lock);
    auto found = registry.Find(::GetCurrentThreadId());
    if (found == registry.loops.end()) return false;
    registry.loops.erase(found);
    return true;
}

MessageLoop* Module::GetMessageLoop(DWORD threadId) {
    Lock lock(registry.lock);
    auto found = registry.Find(threadId);
    return found == registry.loops.end() ? nullptr : found->loop;
}

}  // namespace ui
