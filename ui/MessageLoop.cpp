#include "ui/MessageLoop.h"

#include <algorithm>
#include <map>

namespace ui {

namespace {

struct LoopRegistry {
    CRITICAL_SECTION lock;
    std::map<DWORD, MessageLoop*> loops;
    LoopRegistry() { ::InitializeCriticalSection(&lock); }
    ~LoopRegistry() { ::DeleteCriticalSection(&lock); }
};

LoopRegistry& Registry() {
    static LoopRegistry registry;
    return registry;
}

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
        if (std::find(filters.begin(), filters.end(), filter) == filters.end()) continue;
        if (filter->PreTranslateMessage(msg)) return true;
    }
    return false;
}

bool MessageLoop::OnIdle(int idleCount) {
    std::vector<IdleHandler*> snapshot(idleHandlers);
    bool again = false;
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
        while (doIdle && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++)) doIdle = false;
        }
        BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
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
    return static_cast<int>(msg.wParam);
}

bool Module::AddMessageLoop(MessageLoop* loop) {
    LoopRegistry& registry = Registry();
    Lock lock(registry.lock);
    return registry.loops.emplace(::GetCurrentThreadId(), loop).second;
}

bool Module::RemoveMessageLoop() {
    LoopRegistry& registry = Registry();
    Lock lock(registry.lock);
    return registry.loops.erase(::GetCurrentThreadId()) == 1;
}

MessageLoop* Module::GetMessageLoop(DWORD threadId) {
    LoopRegistry& registry = Registry();
    Lock lock(registry.lock);
    auto found = registry.loops.find(threadId);
    return found == registry.loops.end() ? nullptr : found->second;
}

}  // namespace ui
