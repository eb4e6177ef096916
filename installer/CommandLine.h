#pragma once
// Quillet's command line: file names to pack, and the switch that silences the success box.
#include <string>
#include <vector>

// Splits at spaces only (tabs and quotes are ordinary characters) and sorts the tokens into
// "-nosuccessmsg" switches and file names, kept in command-line order. Always true.
bool ParseCommandLine(const std::wstring& commandLine, std::vector<std::wstring>& files, bool& nosuccessmsg);
