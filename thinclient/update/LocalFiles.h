#pragma once
// The run's private temporary folder and the folder operations around it (8-bit paths).
#include <string>

// A fresh random UUID as 36 lower-case characters; empty when none can be made.
std::string MakeUuidText();
// The user's temporary folder without trailing backslashes.
std::string GetTempFolder();
// The path without its last component.
std::string GetParentFolder(const std::string& path);
// Creates the folder and its missing parents; true when the folder exists at the end.
bool CreateFolderPath(const std::string& path);
// Deletes the folder with everything in it; true when it is gone (or never existed). A link
// inside it (junction, symbolic link) is removed as a link, never followed.
bool DeleteFolderTree(const std::string& path);
