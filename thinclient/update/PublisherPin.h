#pragma once
#include <array>
#include <string>
#include <vector>

// SHA-256 thumbprint of a code-signing certificate.
using Thumbprint = std::array<unsigned char, 32>;

// Reads the "publisher" setting: thumbprints as 64 hexadecimal digits in either letter case,
// separated by commas, blanks around each allowed. An empty setting gives no pins and true;
// any entry that is not a thumbprint makes the whole setting unusable (false), so a mistyped
// pin refuses every installer instead of silently accepting any publisher.
bool ParsePublisherPins(const std::u16string& setting, std::vector<Thumbprint>& pins);
