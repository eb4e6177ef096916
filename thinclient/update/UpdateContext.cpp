/*
 * Forwards the run's progress fraction and status key to the dialog, when one is set; for example,
 * 0.257 becomes 25 percent.
 */
#include "thinclient/update/UpdateContext.h"

void UpdateContext::SetProgress(double value) {
    if (dialog) dialog->ShowProgress(static_cast<int>(value * 100));
}

void UpdateContext::SetStatusText(const char* key) {
    if (dialog) dialog->ShowStatusText(key);
}
