/*
 * Splits the raw command line from each non-space to the next space: "a.dll  -nosuccessmsg b.dll"
 * gives files a.dll and b.dll and sets the flag. Both outputs are reset first.
 */
#include "installer/CommandLine.h"

bool ParseCommandLine(const std::wstring& commandLine, std::vector<std::wstring>& files, bool& nosuccessmsg) {
    files.clear();
    nosuccessmsg = false;
    size_t pos = 0;
    while (pos < commandLine.size()) {
        if (commandLine[pos] == L' ') {
            ++pos;
            continue;
        }
        size_t end = commandLine.find(L' ', pos);
        if (end == std::wstring::npos) end = commandLine.size();
        std::wstring token = commandLine.substr(pos, end - pos);
        if (token == L"-nosuccessmsg") {
            nosuccessmsg = true;
        } else {
            files.push_back(std::move(token));
        }
        pos = end;
    }
    return true;
}
