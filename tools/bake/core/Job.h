#pragma once

#include <map>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "tools/bake/core/BakeError.h"
#include "tools/bake/core/Variant.h"
#include "tools/bake/core/Workshop.h"

namespace bake {

/// One source in one variant.
struct Source {
    std::string path;  ///< in art/, as it is written: "Levels/body_{patient}.svg"
    std::string stem;  ///< in the asset folder, without the kind's suffix: "Levels/body_2"
    Variant variant;
};

/// The baking of one source. Everything that it reads and writes goes through here, which is how
/// the baker knows when to do it again. Its functions may be called from several threads, and
/// throw BakeError.
class Job {
public:
    Job(Workshop& workshop, Source source);

    const Source& source() const { return _source; }

    /// Paths are relative to art/; resolvePath() gives them for paths written in a source.
    const std::string& read(const std::string& path);
    bool exists(const std::string& path);
    std::vector<std::string> list(const std::string& folder);

    /// What `parse` makes of a file's text. All jobs share the result.
    template <typename Result, typename Parse>
    const Result& parsed(const std::string& path, Parse&& parse) {
        const std::string& text = read(path);
        const auto make = [&] { return std::any(Result(parse(text))); };
        return std::any_cast<const Result&>(_workshop.parsed().get(
            typeid(Result).name() + path,
            [&] { return path == _source.path ? make() : within(path, make); }));
    }

    /// What other jobs have baked; only for kinds of the stage `Stage::Checked`.
    const std::string& readAsset(const std::string& path);
    bool assetExists(const std::string& path);

    /// `path` is relative to the asset folder. Nothing is stored unless the whole job succeeds.
    void write(const std::string& path, std::string bytes);

    /// The fingerprint of each input, by its key in the workshop.
    const std::map<std::string, std::string>& inputs() const { return _inputs; }
    const std::map<std::string, std::string>& outputs() const { return _outputs; }

private:
    const std::optional<std::string>& consult(Input input, const std::string& path);

    Workshop& _workshop;
    Source _source;
    std::mutex _mutex;
    std::map<std::string, std::string> _inputs;
    std::map<std::string, std::string> _outputs;
};

}  // namespace bake
