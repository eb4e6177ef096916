#pragma once
#include <string>
#include <vector>

#include "thinclient/update/PublisherPin.h"

// Whether the file carries a valid Authenticode signature whose signing certificate is one of
// the pinned publishers; with no pins the valid signature alone is required.
bool IsTrustedInstaller(const std::wstring& path, const std::vector<Thumbprint>& pins);
// The SHA-256 thumbprint of the certificate that signed the file; false when there is none.
bool GetSignerThumbprint(const std::wstring& path, Thumbprint& thumbprint);
