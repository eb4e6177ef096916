#pragma once
#include <string>

#include "thinclient/update/UpdateContext.h"

// GET of url into the file at path (8-bit texts), reporting to target. True when the whole
// body was received and written. A stop request of the target ends the transfer as failed.
bool DownloadToFile(const std::string& path, const std::string& url, ProgressScale& target);
// GET of url with the body discarded; true when the request completed without error.
bool RequestUrl(const std::wstring& url);
