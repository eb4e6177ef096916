#pragma once
#include "thinclient/update/ClientConfig.h"

// Reads "wendlow.data" beside the program file into the record.
bool LoadClientConfig(ClientConfig& config);
