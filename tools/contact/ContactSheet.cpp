#include "tools/contact/ContactSheet.h"

#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonObject.h"
#include "engine/storage/PropertyList.h"
#include "tools/contact/Subjects.h"

namespace contact {

using namespace engine;

namespace {

/// Two suffixes each serve two kinds of asset, which only their content tells apart.
auto subjectOf(const std::string& path) {
    if (path.ends_with(".fnt")) return showFont;
    if (path.ends_with(".ExportJson"))
        return JsonObject::load(path).has("bones") ? showSkeleton : showLayout;
    if (path.ends_with(".plist"))
        return readPropertyList(path)["frames"].isNull() ? showParticles : showSheet;
    return showPicture;
}

}  // namespace

std::optional<Image> drawContactSheet(const Options& options) {
    if (!Files::readOrLog(options.asset)) return std::nullopt;
    Page page(options);
    page.addHeading(options.asset);
    auto sheet = subjectOf(options.asset)(page, options) ? page.capture() : std::nullopt;
    Director::get().shutDown();  // Or the next sheet would get this one's textures, at its zoom.
    return sheet;
}

}  // namespace contact
