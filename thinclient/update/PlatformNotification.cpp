/*
 * Sends the platform notification, and skips it quietly when no record is published, the pm
 * address is empty, or no MAC text can be read.
 */
#include "thinclient/update/PlatformNotification.h"

#include "thinclient/update/AddressFill.h"
#include "thinclient/update/AnsiText.h"
#include "thinclient/update/ClientConfig.h"
#include "thinclient/update/HttpTransfer.h"
#include "thinclient/update/MacAddress.h"

bool NotifyPlatform() {
    const ClientConfig* config = TheClientConfig();
    if (!config || config->pm.empty()) return true;
    std::string macText;
    if (!GetMacText(macText)) return true;
    // The MAC text is plain hexadecimal, so the round trip from ANSI to UTF-16 leaves it
    // unchanged.
    std::u16string address = FillMacText(config->pm, ToUtf16(FromAnsi(macText)));
    RequestUrl(FromUtf16(address));
    return true;
}
