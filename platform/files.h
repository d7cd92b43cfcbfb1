#pragma once
// Files of the device: the program folder and whole-file operations. Paths are UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct File;

// The folder beside the program where data packages and saved games live, ending in '/'.
// $BRIMVALE_HOME when set, else $XDG_DATA_HOME/brimvale (~/.local/share/brimvale); created when
// missing.
std::string ProgramFolder();
// Why the program folder cannot hold the packages, in a few words that follow its name ("is a
// file, not a folder", "cannot be created: no permission"); empty when it is a folder.
std::string ProgramFolderFault();
// The user's home folder: $HOME, else the one the system's user list gives (a session started
// without HOME), else the current folder.
std::string UserHome();

// Null for a path that is not a file one may read, with LastFileFault() saying why.
File* OpenFileForReading(const std::string& path);
// Creates the file, or empties it when it exists.
File* CreateFileForWriting(const std::string& path);
// Reads exactly `size` bytes at `offset`; false on a short read or an error.
bool ReadFileAt(File* file, uint64_t offset, void* buffer, size_t size);
// Appends exactly `size` bytes; false when not all of them were written.
bool WriteToFile(File* file, const void* bytes, size_t size);
uint64_t FileSizeOf(File* file);
// Closes the file; false when data written to it may not have reached the disk.
bool CloseFile(File* file);
bool DeleteFile(const std::string& path);
// The names of the plain files directly in the folder that end in `suffix`, sorted; empty when the
// folder cannot be read.
std::vector<std::string> FilesInFolder(const std::string& folder, const std::string& suffix);
// Whether anything stands under the name: a file, a folder, a link even to nothing.
bool PathIsTaken(const std::string& path);
// Makes the bytes the whole new contents of `path` in one step: they go to a temporary file beside
// it, which is flushed to the disk and only then renamed over `path`. A crash or a power loss at any
// moment leaves either the old file or the new one. False, with the old file untouched, when
// anything fails.
bool ReplaceFileContents(const std::string& path, const void* bytes, size_t size);
// Deletes the temporary files of replacements that never finished (the process was killed between
// writing and renaming) from `folder`: nothing reads them, and they would pile up there. Only for a
// folder no other running process replaces files in.
void RemoveUnfinishedReplacements(const std::string& folder);
// Why this thread's last OpenFileForReading, CreateFileForWriting or ReplaceFileContents that
// failed did so, in a few words for a message: "not found", "a folder, not a file", "no
// permission", "the disk is full"...
std::string LastFileFault();

}  // namespace platform
