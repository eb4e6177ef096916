/*
 * Collects the first six bytes of each adapter's hardware address from GetAdaptersInfo and passes
 * them to JoinMacText. winsock2.h must come before windows.h.
 */
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>

#include "thinclient/update/MacAddress.h"

#include <vector>

#include "thinclient/update/MacText.h"

bool GetMacText(std::string& macText) {
    // One fixed buffer of 64 adapter records; a machine with more has no MAC text.
    std::vector<unsigned char> buffer(41472);
    ULONG size = static_cast<ULONG>(buffer.size());
    auto* list = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
    // Any error, including having no adapters, returns false before macText is touched.
    if (::GetAdaptersInfo(list, &size) != ERROR_SUCCESS) return false;
    std::vector<HardwareAddress> addresses;
    for (IP_ADAPTER_INFO* adapter = list; adapter; adapter = adapter->Next) {
        HardwareAddress address{};
        // AddressLength is not consulted: bytes 0 to 5 of the address field are taken for each
        // adapter.
        for (size_t i = 0; i < address.size(); ++i) address[i] = adapter->Address[i];
        addresses.push_back(address);
    }
    if (addresses.empty()) return false;
    macText = JoinMacText(addresses);
    return true;
}
