#include "engine/render/SpriteSheet.h"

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

SpriteFrame* readFrame(const std::string& name, const Value& entry, Texture& texture) {
    const std::optional<Rect> rect = Rect::parse(entry["rect"].asString());
    if (!rect || !liesWithin(*rect, texture.getSize())) return nullptr;

    const Vec2 size = Vec2::parse(entry["size"].asString());
    return makeRef<SpriteFrame>(name, &texture, *rect,
                                entry["size"].isNull() ? rect->size : Size(size.x, size.y),
                                Vec2::parse(entry["offset"].asString()));
}

SpriteSheet* readSheet(const std::string& listPath) {
    const Value list = readPropertyList(listPath);
    if (list.isNull()) return nullptr;
    if (list["picture"].isNull() || list["frames"].getType() != Value::Type::Map) {
        logError("Cannot load the sheet %s: it needs a picture and frames", listPath.c_str());
        return nullptr;
    }
    Texture* texture =
        TextureCache::get().addImage(Files::folderOf(listPath) + list["picture"].asString());
    if (!texture) return nullptr;

    SpriteSheet::Frames frames;
    for (const auto& [name, entry] : list["frames"].asMap()) {
        if (!(frames[name] = readFrame(name, entry, *texture))) {
            logError("Cannot load the sheet %s: the frame %s has no rect within the picture",
                     listPath.c_str(), name.c_str());
            return nullptr;
        }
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
    Background::run([listPath] { readPropertyListAhead(listPath); }, {});
}

std::string SpriteSheet::picturePathOf(const std::string& listPath) {
    return listPath.substr(0, listPath.rfind('.')) + ".png";
}

SpriteFrame* SpriteSheet::findFrame(const std::string& name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

}  // namespace engine
