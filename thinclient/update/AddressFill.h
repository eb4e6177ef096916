#pragma once
#include <string>

// Fills a portal address with the MAC text in one pass from left to right: the first "%s"
// becomes the MAC text and each "%%" becomes "%"; every other character, other percent signs
// and a second "%s" included, stays as it is. The entry page and the notification share it.
std::u16string FillMacText(const std::u16string& format, const std::u16string& macText);
