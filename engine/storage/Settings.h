#pragma once

#include <map>
#include <string>

namespace engine {

/// The persistent store of texts by key, in the writable folder. Keys and values may hold any
/// bytes.
///
/// All writes of one step reach the disk together at its end, so a price and what it bought are
/// saved both or neither. A damaged file is set aside, and the store starts empty.
class Settings {
public:
    static Settings& get();

    std::string getString(const std::string& key, const std::string& fallback = "");
    void setString(const std::string& key, const std::string& value);

    /// Writes the changes, if there are any. The director does this at the end of each step.
    void flush();
    /// Forgets what is in memory, as a restart does; the next access reads the file again.
    void reload();
    static std::string getFilePath();

private:
    void loadOnce();

    std::map<std::string, std::string> _values;
    bool _loaded = false;
    bool _changed = false;
    bool _mayOverwrite = true;
};

}  // namespace engine
