#pragma once
#include <array>
#include <string>
#include <vector>

// The first six bytes of one network adapter's hardware address.
using HardwareAddress = std::array<unsigned char, 6>;

// The machine's MAC text: each address as 12 upper-case hexadecimal digits, the texts sorted
// and joined without separators. Equal addresses stay separate entries.
std::string JoinMacText(const std::vector<HardwareAddress>& addresses);
