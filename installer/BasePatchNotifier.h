#pragma once
// How the patch thread reports to the user interface. Every call returns at once: an
// implementation hands the news over and never waits for the user.
#include <vector>

#include "installer/ProcessInfo.h"

class BasePatchNotifier {
public:
    virtual ~BasePatchNotifier() = default;
    virtual void OnProgress(int percent) = 0;
    virtual void OnStatus(int code) = 0;
    // keep false reports that no process holds the files any more.
    virtual void OnProcessList(bool keep, const std::vector<ProcessInfo>& processes) = 0;
    virtual void OnKillFailed() = 0;
    virtual void RequestKill() = 0;
};
