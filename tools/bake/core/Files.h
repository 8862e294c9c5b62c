#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Nothing if there is no such file.
std::optional<std::string> readFile(const std::string& path);

/// Makes the file's folder too. Throws BakeError.
void writeFile(const std::string& path, std::string_view bytes);

/// Every file below `folder`, relative to it and sorted. Hidden files, editors' backups and
/// whatever begins with '_' are left out.
std::vector<std::string> listSources(const std::string& folder);

/// "a/b/" for "a/b/c.svg", and "" for "c.svg".
std::string folderOf(const std::string& path);
std::string fileNameOf(const std::string& path);

/// Where a path written in the source `from` leads, relative to art/.
std::string resolvePath(const std::string& from, const std::string& written);

}  // namespace bake
