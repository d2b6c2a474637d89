// File access. Resource paths are written with backslashes and found under the search paths and the asset root; the
// player's files lie in the writable directory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The path with forward slashes, less one leading slash.
std::string PlatformPathFormatOrigin(std::string_view path);
// The full path of a name in the writable directory.
std::string WritablePathToResource(std::string_view name);

// Opens the path itself or, for reading a relative one, the resource of that name. It does not look in the writable
// directory. Null when nothing opens; the caller closes the stream.
std::FILE* android_fopen(const char* path, const char* mode);
// Reads assets from this folder instead of the engine's asset root; an empty text goes back to that.
void android_fopen_set_asset_manager(std::string assetRoot);

// Assets are plain files here, so there is no expansion archive to keep the engine away from.
inline void CleanObbAndroidFile() {}

// Reads a whole file, found as by android_fopen. A failure is logged, and leaves `data` empty.
bool ReadAllFile(const std::string& path, std::string& data);
bool ReadAllFile(const std::string& path, std::vector<std::uint8_t>& data);
// The same without a log line when there is no such file, for files that may well be absent.
bool ReadFileIfPresent(const std::string& path, std::string& data);
bool ReadFileIfPresent(const std::string& path, std::vector<std::uint8_t>& data);
// Whether android_fopen can read the path.
bool FileExists(const std::string& path);

// Replaces the file at a full path in one step. A failure is logged, and leaves the old file as it was.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
// Deletes a file of the writable directory; false when there was none.
bool RemoveWritableFile(std::string_view name);
