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

/// The plans that the loader's thread has read, each for the one load that follows it.
class PlansAhead {
public:
    void put(std::string file, Files::Stamp stamp, std::shared_ptr<const Plan> plan) {
        constexpr size_t MOST = 64;  // More than a scene and its popups ask for at once.
        const std::scoped_lock lock(_mutex);
        std::erase_if(_plans, [&file](const Ahead& ahead) { return ahead.file == file; });
        if (_plans.size() == MOST) _plans.pop_front();
        _plans.push_back({std::move(file), stamp, std::move(plan)});
    }

    /// Null when none was read, or when the list has been written since.
    std::shared_ptr<const Plan> take(const std::string& file) {
        std::shared_ptr<const Plan> plan;
        std::optional<Files::Stamp> stamp;
        {
            const std::scoped_lock lock(_mutex);
            const auto found = std::ranges::find_if(
                _plans, [&file](const Ahead& ahead) { return ahead.file == file; });
            if (found == _plans.end()) return nullptr;
            plan = std::move(found->plan);
            stamp = found->stamp;
            _plans.erase(found);
        }
        return Files::stampOf(file) == stamp ? plan : nullptr;
    }

private:
    struct Ahead {
        std::string file;
        Files::Stamp stamp;
        std::shared_ptr<const Plan> plan;
    };

    std::mutex _mutex;
    std::deque<Ahead> _plans;
};

PlansAhead& plansAhead() {
    static auto* plans =
        new PlansAhead;  // The loader's thread may still use it as the process ends.
    return *plans;
}

/// With an error line when it can't be read.
std::shared_ptr<const Plan> readPlan(const std::string& listPath) {
    if (auto plan = plansAhead().take(Files::fullPath(listPath))) return plan;
    const Value list = readPropertyList(listPath);
    if (list.isNull()) return nullptr;
    auto plan = planOf(listPath, list);
    if (!plan)
        logError("Cannot load the sheet %s: it needs a picture and frames", listPath.c_str());
    return plan;
}

SpriteSheet* readSheet(const std::string& listPath) {
    const std::shared_ptr<const Plan> plan = readPlan(listPath);
    if (!plan) return nullptr;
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
    std::string file = Files::fullPath(listPath);
    // Stamped before it is read: a list written meanwhile is read again when it is loaded.
    const std::optional<Files::Stamp> stamp = Files::stampOf(file);
    const Value list = readPropertyListAhead(listPath);
    if (!stamp || list.isNull()) return;
    if (auto plan = planOf(listPath, list))
        plansAhead().put(std::move(file), *stamp, std::move(plan));
}

std::string SpriteSheet::picturePathOf(const std::string& listPath) {
    return listPath.substr(0, listPath.rfind('.')) + ".png";
}

SpriteFrame* SpriteSheet::findFrame(const std::string& name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

}  // namespace engine
