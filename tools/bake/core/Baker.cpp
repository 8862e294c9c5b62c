/*
 * Turns the sources in the art folder into assets and bakes again only what has changed. run()
 * loads the manifest of the last run, makes a task for each source and variant, bakes them in
 * parallel in two stages and saves the new records. A task starts with its old record and replaces
 * it only on success, so the records decide what is up to date, which assets are orphans and which
 * are made twice.
 */
#include "tools/bake/core/Baker.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/core/VariantSets.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// The kind that the file belongs to and the path of its source, which may be a folder above it.
std::pair<const Kind*, std::string> classify(const std::string& file, std::span<const Kind> kinds) {
    const Kind* best = nullptr;
    for (const Kind& kind : kinds) {
        // A suffix with a slash stands for a folder, and everything inside belongs to it: with
        // ".sheet/", the file s.sheet/dot.svg yields the source s.sheet/. This wins at once over
        // any file suffix.
        if (kind.suffix.ends_with('/')) {
            if (const size_t at = file.find(kind.suffix); at != std::string::npos)
                return {&kind, file.substr(0, at + kind.suffix.size())};
        } else if (file.ends_with(kind.suffix)) {
            // The longest suffix wins, so doll.rig.json goes to ".rig.json" even if there is a
            // ".json" too. On a tie the earlier kind stays.
            if (!best || kind.suffix.size() > best->suffix.size()) best = &kind;
        }
    }
    return {best, file};
}

}  // namespace

Baker::Baker(BakeOptions options, std::span<const Kind> kinds)
    : _options(std::move(options)),
      _kinds(kinds),
      _workshop(_options.artFolder, _options.assetFolder) {}

BakeReport Baker::run() {
    const std::string manifestPath = _options.assetFolder + ".state";
    fs::create_directories(_options.assetFolder);
    _before = loadManifest(manifestPath);
    findTasks();
    // The second stage starts only when the first has written its assets and the orphans are gone.
    for (const Stage stage : {Stage::Plain, Stage::Checked}) {
        runStage(stage);
        removeOrphans();
    }
    // Has to precede the saving, because it marks records that must be baked again.
    reportClashes();

    Manifest after;
    for (Task& task : _tasks) after[task.name] = std::move(task.record);
    saveManifest(manifestPath, after);
    // The threads finish in any order; sorting makes the report repeatable.
    std::ranges::sort(_report.baked);
    std::ranges::sort(_report.errors);
    return std::move(_report);
}

void Baker::findTasks() {
    std::set<std::string> seen;
    for (const auto& file : listSources(_options.artFolder)) {
        const auto [kind, path] = classify(file, _kinds);
        // All files of a folder source lead to the same path, which is handled once.
        if (!seen.insert(path).second) continue;
        try {
            if (!kind) throw BakeError("is no kind of source; begin its name with _ to keep it");
            addTasks(path, *kind);
        } catch (const std::exception& error) {
            if (isWanted(path)) fail(path, error.what());
        }
    }
}

void Baker::addTasks(const std::string& path, const Kind& kind) {
    // Serves only to find the variants. What it reads enters no record, which is why perform()
    // looks the variants up again.
    Job scout(_workshop, {path});
    for (auto& [expanded, variant] : VariantSets(scout, path).expand(path, {})) {
        const std::string name = variant.empty() ? path : path + " (" + describe(variant) + ')';
        const std::string stem = expanded.substr(0, expanded.size() - kind.suffix.size());
        const auto known = _before.find(name);
        _tasks.push_back({name,
                          &kind,
                          {path, stem, std::move(variant)},
                          known == _before.end() ? Record() : known->second});
    }
}

void Baker::runStage(Stage stage) {
    // Each call changes only its own task; the shared report is guarded by a mutex. Tasks that are
    // not wanted keep their old record, and so their assets.
    parallelFor(_tasks.size(), [&](size_t index) {
        Task& task = _tasks[index];
        if (task.kind->stage != stage || !isWanted(task.name)) return;
        if (_options.force || !isUpToDate(task)) perform(task);
    });
}

bool Baker::isWanted(const std::string& name) const {
    return name.find(_options.only) != std::string::npos;
}

bool Baker::isUpToDate(const Task& task) {
    const auto isUnchanged = [&](const auto& input) {
        return _workshop.content(input.first).fingerprint == input.second;
    };
    const auto isThere = [&](const auto& output) {
        std::error_code missing;
        // With an error code, a missing file gives the largest possible number instead of an
        // exception, and that matches no recorded size.
        return fs::file_size(_workshop.assetPath(output.first), missing) == output.second;
    };
    return task.record.version == task.kind->version &&
           std::ranges::all_of(task.record.inputs, isUnchanged) &&
           std::ranges::all_of(task.record.outputs, isThere);
}

void Baker::perform(Task& task) {
    try {
        Job job(_workshop, task.source);
        // The colours of the job's own variant come from these files.
        if (!task.source.variant.empty()) VariantSets(job, task.source.path);
        task.kind->bake(job);

        Record record{task.kind->version, job.inputs()};
        // Nothing is written until the bake has succeeded, so a failing one leaves the old assets
        // in place.
        for (const auto& [path, bytes] : job.outputs()) {
            writeFile(_workshop.assetPath(path), bytes);
            record.outputs[path] = bytes.size();
        }
        task.record = std::move(record);
        // Released on leaving the block, before a handler runs, so fail() can take the same mutex.
        const std::lock_guard lock(_reportMutex);
        _report.baked.push_back(task.name);
    } catch (const std::exception& error) {
        // Only the version changes. The old outputs stay in the record, so removeOrphans() spares
        // them.
        task.record.version = Record::MUST_RUN;
        fail(task.name, error.what());
    }
}

void Baker::reportClashes() {
    std::map<std::string, Task*> makers;
    for (Task& task : _tasks) {
        for (const auto& [path, size] : task.record.outputs) {
            // The first maker of a path stays in the map. Each later one is reported against it,
            // and both are baked again next time.
            const auto [maker, isFirst] = makers.emplace(path, &task);
            if (isFirst) continue;
            // Nobody knows whose bytes are in the file now.
            task.record.version = maker->second->record.version = Record::MUST_RUN;
            fail(task.name, "makes " + inQuotes(path) + ", and so does " + maker->second->name);
        }
    }
}

void Baker::removeOrphans() {
    // The views point into the tasks' records, which must not change while this set is in use.
    std::set<std::string_view> claimed;
    for (const Task& task : _tasks)
        for (const auto& [path, size] : task.record.outputs) claimed.insert(path);
    for (const auto& [name, record] : _before)
        for (const auto& [path, size] : record.outputs)
            if (!claimed.contains(path)) fs::remove(_workshop.assetPath(path));
}

void Baker::fail(const std::string& name, const std::string& reason) {
    const std::lock_guard lock(_reportMutex);
    _report.errors.push_back(name + ": " + reason);
}

}  // namespace bake
