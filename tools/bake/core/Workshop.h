#pragma once

#include <any>
#include <optional>
#include <string>

#include "tools/bake/core/Memo.h"

namespace bake {

/// What a job can ask about, and so depend on. The letter stands before a path in the manifest.
enum class Input : char {
    Source = 's',       ///< the bytes of a file in art/
    Listing = 'l',      ///< the sources below a folder of art/, one a line
    Asset = 'a',        ///< the bytes of a baked file
    AssetExists = 'e',  ///< nothing but whether that baked file is there
};

/// The two folders of one bake, and what its jobs share: each input is read and parsed once.
class Workshop {
public:
    struct Content {
        std::optional<std::string> bytes;
        std::string fingerprint;
    };

    Workshop(std::string artFolder, std::string assetFolder);

    std::string sourcePath(const std::string& path) const { return _artFolder + '/' + path; }
    std::string assetPath(const std::string& path) const { return _assetFolder + '/' + path; }

    static std::string keyOf(Input input, const std::string& path);
    const Content& content(const std::string& key);
    Memo<std::any>& parsed() { return _parsed; }

private:
    std::optional<std::string> fetch(Input input, const std::string& path) const;

    std::string _artFolder;
    std::string _assetFolder;
    Memo<Content> _contents;
    Memo<std::any> _parsed;
};

}  // namespace bake
