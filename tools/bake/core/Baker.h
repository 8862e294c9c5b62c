#pragma once

#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "tools/bake/core/Job.h"
#include "tools/bake/core/Kind.h"
#include "tools/bake/core/Manifest.h"
#include "tools/bake/core/Workshop.h"

namespace bake {

struct BakeOptions {
    std::string artFolder;
    std::string assetFolder;  ///< the manifest lies beside it, with ".state" added
    std::string only;         ///< bake just the sources whose path holds this
    bool force = false;       ///< bake them even if nothing changed
};

struct BakeReport {
    std::vector<std::string> baked;   ///< the jobs that ran and succeeded
    std::vector<std::string> errors;  ///< each names the source and the reason
};

/// Brings the asset folder up to date with art/, once.
class Baker {
public:
    Baker(BakeOptions options, std::span<const Kind> kinds);

    BakeReport run();

private:
    struct Task {
        std::string name;
        const Kind* kind;
        Source source;
        Record record;
    };

    void findTasks();
    void addTasks(const std::string& path, const Kind& kind);
    void runStage(Stage stage);
    bool isWanted(const std::string& name) const;
    bool isUpToDate(const Task& task);
    void perform(Task& task);
    void reportClashes();
    void removeOrphans();
    void fail(const std::string& name, const std::string& reason);

    BakeOptions _options;
    std::span<const Kind> _kinds;
    Workshop _workshop;
    Manifest _before;
    std::vector<Task> _tasks;
    std::mutex _reportMutex;
    BakeReport _report;
};

}  // namespace bake
