#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

bool liesWithin(const Rect& rect, Size size) {
    const Rect whole({}, size);
    return rect.size.width >= 0 && rect.size.height >= 0 && whole.contains(rect.origin) &&
           whole.contains({rect.maxX(), rect.maxY()});
}

/// What a sheet's list says, as far as it can be read and checked without its picture; so it can
/// be read on the loader's thread.
struct Plan {
    struct Frame {
        std::string name;
        std::optional<Rect> rect;
        Size size;
        Vec2 offset;
    };
    std::string picture;
    std::vector<Frame> frames;  ///< In the order of their names.
};

/// Null when the list has no picture or no frames.
std::shared_ptr<const Plan> planOf(const std::string& listPath, const Value& list) {
    if (list["picture"].isNull() || list["frames"].getType() != Value::Type::Map) return nullptr;
    auto plan = std::make_shared<Plan>();
    plan->picture = Files::folderOf(listPath) + list["picture"].asString();
    plan->frames.reserve(list["frames"].asMap().size());
    for (const auto& [name, entry] : list["frames"].asMap()) {
        const std::optional<Rect> rect = Rect::parse(entry["rect"].asString());
        const Vec2 size = Vec2::parse(entry["size"].asString());
        plan->frames.push_back({name, rect,
                                entry["size"].isNull() && rect ? rect->size : Size(size.x, size.y),
                                Vec2::parse(entry["offset"].asString())});
    }
    return plan;
}

/// The plans of the lists read last, each with the stamp that its file had. The user interface's
/// sheets are loaded with every layout, and a scene's own each time it is built.
class KeptPlans {
public:
    void keep(std::string file, Files::Stamp stamp, std::shared_ptr<const Plan> plan) {
        constexpr size_t MOST = 64;  // The sheets of a scene, its popups and the map in between.
        const std::scoped_lock lock(_mutex);
        std::erase_if(_plans, [&file](const Kept& kept) { return kept.file == file; });
        if (_plans.size() == MOST) _plans.pop_front();
        _plans.push_back({std::move(file), stamp, std::move(plan)});
    }

    /// Null when none is kept for the file as it stands.
    std::shared_ptr<const Plan> find(const std::string& file, Files::Stamp stamp) {
        const std::scoped_lock lock(_mutex);
        const auto found = std::ranges::find_if(
            _plans, [&](const Kept& kept) { return kept.file == file && kept.stamp == stamp; });
        if (found == _plans.end()) return nullptr;
        std::rotate(found, found + 1, _plans.end());
        return _plans.back().plan;
    }

private:
    struct Kept {
        std::string file;
        Files::Stamp stamp;
        std::shared_ptr<const Plan> plan;
    };

    std::mutex _mutex;
    std::deque<Kept> _plans;  ///< The one used last at the back.
};

KeptPlans& keptPlans() {
    // Never destroyed: the loader's thread may still read a list as the process ends.
    static auto* plans = new KeptPlans;
    return *plans;
}

/// Null, and the problem, when the list can't be read.
std::shared_ptr<const Plan> readPlan(const std::string& listPath, std::string& problem) {
    std::string file = Files::fullPath(listPath);
    // Stamped before it is read: a list written meanwhile is read again next time.
    const std::optional<Files::Stamp> stamp = Files::stampOf(file);
    if (stamp) {
        if (auto plan = keptPlans().find(file, *stamp)) return plan;
    }
    const Value list = readPropertyListOnce(listPath, problem);
    if (list.isNull()) return nullptr;
    auto plan = planOf(listPath, list);
    if (!plan) problem = "it needs a picture and frames";
    else if (stamp) keptPlans().keep(std::move(file), *stamp, plan);
    return plan;
}

SpriteSheet* readSheet(const std::string& listPath) {
    std::string problem;
    const std::shared_ptr<const Plan> plan = readPlan(listPath, problem);
    if (!plan) {
        logError("Cannot load the sheet %s: %s", listPath.c_str(), problem.c_str());
        return nullptr;
    }
    Texture* texture = TextureCache::get().addImage(plan->picture);
    if (!texture) return nullptr;

    SpriteSheet::Frames frames;
    for (const Plan::Frame& frame : plan->frames) {
        if (!frame.rect || !liesWithin(*frame.rect, texture->getSize())) {
            logError("Cannot load the sheet %s: the frame %s has no rect within the picture",
                     listPath.c_str(), frame.name.c_str());
            return nullptr;
        }
        frames.emplace_hint(
            frames.end(), frame.name,
            makeRef<SpriteFrame>(frame.name, texture, *frame.rect, frame.size, frame.offset));
    }
    return makeRef<SpriteSheet>(std::move(frames));
}

}  // namespace

SpriteSheet* SpriteSheet::load(const std::string& listPath) {
    static std::map<std::string, Weak<SpriteSheet>> living;
    Weak<SpriteSheet>& sheet = living[Files::fullPath(listPath)];
    if (sheet) sheet->keepUntilStepEnds();
    else sheet = readSheet(listPath);
    return sheet;
}

void SpriteSheet::readListAhead(const std::string& listPath) {
    Background::run([listPath] { readListHere(listPath); }, {});
}

void SpriteSheet::readListHere(const std::string& listPath) {
    std::string problem;
    readPlan(listPath, problem);
}

std::string SpriteSheet::picturePathOf(const std::string& listPath) {
    return listPath.substr(0, listPath.rfind('.')) + ".png";
}

SpriteFrame* SpriteSheet::findFrame(const std::string& name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

}  // namespace engine
