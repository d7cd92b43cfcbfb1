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

// The folder for the session's sockets and locks, without a '/' at the end: $XDG_RUNTIME_DIR, else
// a folder of the user's own that no one else may enter, $XDG_CACHE_HOME/brimvale/runtime
// (~/.cache/brimvale/runtime), made when missing; never a folder all users share. In the second
// case XDG_RUNTIME_DIR is set to it for the rest of the process, so that the libraries started later
// find it too. Empty when no such folder can be had.
std::string RuntimeFolder();

enum class FileLock { Taken, HeldElsewhere, Failed };
// Takes an exclusive lock on the file at `path`, made when missing, for the rest of the process's
// life: the system lets go of it when the process ends, however it ends. HeldElsewhere while another
// process, or another take in this one, holds it; Failed when the file cannot be had.
FileLock LockFileForLife(const std::string& path);

// Null for a path that is not a regular file one may read, with LastFileFault() saying why. A named
// pipe, a device or a socket is refused ("not a regular file") without waiting on it.
File* OpenFileForReading(const std::string& path);
// Creates the file, or empties it when it exists; refuses what is not a regular file, as reading
// does.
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
// Deletes from `folder` the temporary files that replacements of the named files left when they
// never finished (the process was killed between writing and renaming): nothing reads them, and they
// would pile up there. Only the temporary names of `names`, and only plain files: whatever else ends
// in the same way belongs to someone else. Only for a folder no other running process replaces those
// files in.
void RemoveUnfinishedReplacements(const std::string& folder, const std::vector<std::string>& names);
// Moves what stands under `path` (a file, a link, a folder) to the first free one of the names
// `path` + `suffix`, then + `suffix` + "-2" up to "-100", never over anything that is there: what was
// kept aside before stays. The name it was moved to; empty, with LastFileFault() saying why, when
// no name was free or the move failed.
std::string MoveToFreeName(const std::string& path, const std::string& suffix);
// Why this thread's last OpenFileForReading, CreateFileForWriting, ReplaceFileContents or
// MoveToFreeName that failed did so, in a few words for a message: "not found", "a folder, not a file", "no
// permission", "the disk is full"...
std::string LastFileFault();

}  // namespace platform
