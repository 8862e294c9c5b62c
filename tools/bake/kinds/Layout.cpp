/*
 * Turns a layout description into one checked JSON file without includes. LayoutReader first reads
 * the source and all it includes, putting the included widgets in place and gathering the sheets
 * they name. Then it loads the frame names of those sheets, and only then checks the widgets,
 * since a picture's name can't be judged before the frames are known.
 */
#include "tools/bake/kinds/Layout.h"

#include <algorithm>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Job.h"
#include "tools/bake/core/PropertyList.h"
#include "tools/bake/core/Schema.h"
#include "tools/bake/core/Text.h"

namespace bake {
namespace {

// Makes sure of text first, since the conversion below needs it; then each piece must be one of
// the four edges.
void isEdges(const Json& value) {
    is::text(value);
    for (const auto& edge : split(value.get<std::string>()))
        is::oneOf({"left", "right", "top", "bottom"})(edge);
}

// Works on copies, so that EVERY_WIDGET and the image schema can be joined again and again.
Schema joined(Schema first, Schema second) {
    first.merge(second);
    return first;
}

// Holds for included files as well, since each goes through readFile().
const Schema ROOT = {
    {"sheets", is::listOf(is::text)}, {"size", is::numbers(2)}, {"children", is::list}};

const Schema EVERY_WIDGET = {
    {"type", is::text},       {"name", is::text},         {"tag", is::whole},
    {"x", is::number},        {"y", is::number},          {"z", is::whole},
    {"size", is::numbers(2)}, {"scale", is::numberOr(2)}, {"anchor", is::numbers(2)},
    {"visible", is::flag},    {"rotation", is::number},   {"opacity", is::between(0, 255)},
    {"enabled", is::flag},    {"touchable", is::flag},    {"children", is::list},
    {"hold", isEdges},
};

class LayoutReader {
public:
    explicit LayoutReader(Job& job) : _job(job) {}

    Json read() {
        Json layout = readFile(_job.source().path);
        // Replaces the source's own list with that of all files read, so the frames of included
        // widgets can be found too.
        layout["sheets"] = _sheets;
        for (const auto& sheet : _sheets) _frames.merge(keysUnder(_job.readAsset(sheet), "frames"));
        for (const Json& widget : layout["children"]) checkWidget(widget, true);
        return layout;
    }

private:
    Json readFile(const std::string& path) {
        // `_open` holds the files now being read, from the source down to this one. If a includes
        // b and b includes a, the second insert of a fails and stops the recursion. The path is
        // taken out at the end, so a file may still be included twice side by side.
        if (!_open.insert(path).second) throw BakeError("includes itself");
        Json layout = readJson(_job, path, _job.source().variant);
        checkObject(layout, ROOT, {"children"});
        // Sheets keep the order in which they are first named, the including file's before the
        // included one's: [a, b] and then [b, c] give [a, b, c].
        for (const auto& sheet : layout.value("sheets", std::vector<std::string>()))
            if (std::ranges::count(_sheets, sheet) == 0) _sheets.push_back(sheet);
        fillInIncludes(layout, path);
        _open.erase(path);
        return layout;
    }

    // Goes down through the children and rebuilds each list, with `path` as the file that include
    // paths are resolved against. Children that aren't an array are left as they are for the
    // schema check.
    void fillInIncludes(Json& widget, const std::string& path) {
        if (!widget.contains("children") || !widget["children"].is_array()) return;
        Json children = Json::array();
        for (Json& child : widget["children"]) {
            if (child.contains("include")) {
                checkObject(child, {{"include", is::text}});
                const std::string other = resolvePath(path, child["include"]);
                Json included = within(other, [&] { return readFile(other); });
                // The included children take the place of the include: a, include of x and y, b
                // becomes a, x, y, b. Their own includes are already filled in, and the other keys
                // of the included root, such as its size, are dropped.
                for (Json& each : included["children"]) children.push_back(std::move(each));
            } else {
                fillInIncludes(child, path);
                children.push_back(std::move(child));
            }
        }
        widget["children"] = std::move(children);
    }

    // Runs on the merged tree, so what counts is where a widget ends up: the top widgets of a file
    // included inside a panel are no longer the root's children, and may not "hold".
    void checkWidget(const Json& widget, bool isChildOfRoot) {
        is::object(widget);
        // Errors name the widget by its name, or else by its type.
        within("widget " + widget.value("name", widget.value("type", Json())).dump(), [&] {
            const std::string type = widget.value("type", "");
            checkObject(widget, joined(schemaOf(type), EVERY_WIDGET),
                        type == "bitmapText" ? std::vector<std::string>{"font"}
                                             : std::vector<std::string>{});
            if (widget.contains("hold") && !isChildOfRoot)
                throw BakeError(R"(only the root's children can "hold" to the window)");
            for (const Json& child : widget.value("children", Json::array()))
                checkWidget(child, false);
        });
    }

    // The checks in the result capture this reader, so they must not outlive it.
    Schema schemaOf(const std::string& type) {
        const Check picture = [this](const Json& name) {
            is::text(name);
            // The job is asked about a picture only when no sheet has a frame of that name.
            if (!_frames.contains(name) && !_job.assetExists(name))
                throw BakeError(name.dump() + " is neither a frame of its sheets nor a picture");
        };
        const Check font = [this](const Json& path) {
            is::text(path);
            if (!_job.assetExists(path)) throw BakeError("there is no font " + path.dump());
        };
        const Check align = is::oneOf({"left", "center", "right"});
        const Schema image = {{"frame", picture},
                              {"flipX", is::flag},
                              {"fit", is::flag},
                              {"insets", is::numberOr(4)}};

        const std::map<std::string, Schema> schemas = {
            {"panel", {{"color", is::color}, {"clip", is::flag}}},
            {"image", image},
            {"button", joined(image, {{"pressedFrame", picture}, {"disabledFrame", picture}})},
            {"checkbox", joined(image, {{"checkedFrame", picture}, {"checked", is::flag}})},
            {"text",
             {{"text", is::text},
              {"fontSize", is::positive},
              {"color", is::color},
              {"outline", is::color},
              {"outlineWidth", is::number},
              {"align", align}}},
            {"bitmapText", {{"text", is::text}, {"font", font}, {"align", align}}},
            {"loadingBar", joined(image, {{"percent", is::between(0, 100)}})},
            {"scrollView",
             {{"innerSize", is::numbers(2)},
              {"direction", is::oneOf({"horizontal", "vertical"})},
              {"color", is::color}}},
        };
        // A widget without a type arrives here as an empty name and is refused, so "type" is
        // required although no list says so.
        if (!schemas.contains(type)) throw BakeError("there is no type " + inQuotes(type));
        return schemas.at(type);
    }

    Job& _job;
    std::vector<std::string> _sheets;
    std::set<std::string> _frames;
    std::set<std::string> _open;
};

}  // namespace

// read() finishes before the write starts, so a layout that fails a check writes nothing.
void bakeLayout(Job& job) {
    job.write(job.source().stem + ".ExportJson", LayoutReader(job).read().dump(1));
}

}  // namespace bake
