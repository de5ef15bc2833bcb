#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Replaces `path` with `contents` so that a reader sees the old file or the new one, never a part:
// writes a temporary file of its own beside it, flushes it to the disk, then renames it over the
// old one.
// Returns an empty string on success, otherwise what went wrong.
std::string writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace platform
