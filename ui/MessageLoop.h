#pragma once
#include <windows.h>
#include <vector>

namespace ui {

// Sees a message before it is translated and dispatched; true keeps it from going further.
class MessageFilter {
public:
    virtual ~MessageFilter() = default;
    virtual bool PreTranslateMessage(MSG* msg) = 0;
};

// Called while the thread's queue is empty; true asks to be called again before the next message.
class IdleHandler {
public:
    virtual ~IdleHandler() = default;
    virtual bool OnIdle(int idleCount) = 0;
};

class MessageLoop {
public:
    void AddMessageFilter(MessageFilter* filter);
    void RemoveMessageFilter(MessageFilter* filter);
    void AddIdleHandler(IdleHandler* handler);
    void RemoveIdleHandler(IdleHandler* handler);

    // Runs until WM_QUIT and returns its wParam.
    int Run();

    // Whether a message ends an idle period (mouse moves and paints do not).
    static bool IsIdleMessage(const MSG& msg);

private:
    bool PreTranslateMessage(MSG* msg);
    bool OnIdle(int idleCount);

    std::vector<MessageFilter*> filters;
    std::vector<IdleHandler*> idleHandlers;
};

// The module-wide registry of message loops, one per thread, guarded by a lock.
class Module {
public:
    static bool AddMessageLoop(MessageLoop* loop);
    static bool RemoveMessageLoop();
    static MessageLoop* GetMessageLoop(DWORD threadId = ::GetCurrentThreadId());
};

}  // namespace ui
