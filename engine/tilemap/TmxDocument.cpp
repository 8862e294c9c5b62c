/*
 * Reads a TMX map and the tile set files it names into one `TmxDocument`. `load` runs a
 * `TmxReader`, which checks the map's form and size, gathers the sheets of the tile sets, sorts
 * them, and then walks the layers. The size has to come first, because cells are counted against
 * it and objects are turned upside down with it. The first problem ends the reading, and its
 * reason travels up in `problem` to the single error line in `load`.
 */
#include "engine/tilemap/TmxDocument.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/tilemap/TmxCells.h"

namespace engine {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

// Bounds the memory for a layer before anything is decoded. At four bytes a cell it comes to
// 16,000,000 bytes, which also fits the `int` index in `TileLayer` and zlib's sizes.
constexpr int64_t MOST_CELLS = 4'000'000;

/// All the child elements for a null name.
std::vector<const XMLElement*> childrenOf(const XMLElement* parent, const char* name) {
    std::vector<const XMLElement*> children;
    // A null parent has no children, so `readObject` can pass on a "properties" element that isn't
    // there.
    auto* child = parent ? parent->FirstChildElement(name) : nullptr;
    for (; child; child = child->NextSiblingElement(name)) children.push_back(child);
    return children;
}

// A missing attribute looks the same as an empty one. Where the difference matters, as for
// "source", "gid" and "class", the callers ask for the attribute itself.
std::string textOf(const XMLElement& element, const char* attribute) {
    const char* text = element.Attribute(attribute);
    return text ? text : "";
}

float numberOf(const XMLElement& element, const char* attribute, float otherwise = 0) {
    const float number = element.FloatAttribute(attribute, otherwise);
    // A NaN would slip through a check such as `margin < 0`, since every comparison with it is
    // false.
    return std::isfinite(number) ? number : otherwise;
}

Size tileSizeOf(const XMLElement& element) {
    return {numberOf(element, "tilewidth"), numberOf(element, "tileheight")};
}

// A missing tile size reads as 0 and fails here. `TileLayer` divides by the tile size plus the
// spacing, so it counts on at least 1.
bool isAtLeastAPoint(Size size) {
    return size.width >= 1 && size.height >= 1;
}

/// Its functions answer false once there is a problem.
class TmxReader {
public:
    bool readMap(const std::string& path) {
        XMLDocument xml;
        const XMLElement* map = open(path, "map", xml);
        if (!map) return false;
        if (textOf(*map, "orientation") != "orthogonal") return fail("it is not orthogonal");
        if (map->BoolAttribute("infinite")) return fail("it is infinite");
        document.columns = map->IntAttribute("width");
        document.rows = map->IntAttribute("height");
        document.tileSize = tileSizeOf(*map);
        if (document.columns < 1 || document.rows < 1 || countCells() > MOST_CELLS ||
            !isAtLeastAPoint(document.tileSize)) {
            return fail("its size or its tile size is out of range");
        }
        for (const XMLElement* tileSet : childrenOf(map, "tileset")) {
            if (!readTileSet(*tileSet, Files::folderOf(path))) return false;
        }
        // `TileLayer` finds a tile's sheet by binary search, and neither the tile sets nor the
        // pictures of a collection need to come in the order of their ids.
        std::ranges::stable_sort(document.sheets, {}, &TmxDocument::Sheet::firstId);
        return readLayers(*map, {});
    }

    TmxDocument document;
    std::string problem;

private:
    bool fail(std::string reason) {
        problem = std::move(reason);
        return false;
    }

    // Widened before multiplying, since two large `int` values would overflow.
    int64_t countCells() const { return int64_t{document.columns} * document.rows; }

    // The element returned belongs to `xml`, so the caller owns the document and must keep it for
    // as long as it reads the element. On failure the reason is in `problem`.
    const XMLElement* open(const std::string& path, const char* rootName, XMLDocument& xml) {
        const auto text = Files::read(path, &problem);
        if (!text) return nullptr;
        if (xml.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
            problem = std::string("malformed XML, ") + xml.ErrorName();
            return nullptr;
        }
        const XMLElement* root = xml.FirstChildElement(rootName);
        if (!root) problem = std::string("it has no ") + rootName;
        return root;
    }

    bool readTileSet(const XMLElement& entry, const std::string& folder) {
        // The first id is given in the map even when the rest is in a file of its own, since each
        // map numbers its tiles for itself.
        const uint32_t firstId = entry.UnsignedAttribute("firstgid", 1);
        if (!entry.Attribute("source")) return readSheets(entry, firstId, folder);
        const std::string path = folder + textOf(entry, "source");
        XMLDocument xml;
        const XMLElement* tileSet = open(path, "tileset", xml);
        // Pictures are named relative to the file that lists them, so the folder changes here. On
        // failure the tile set's path goes before the reason that `open` left, and `load` puts the
        // map's path before both.
        return tileSet ? readSheets(*tileSet, firstId, Files::folderOf(path))
                       : fail(path + ": " + problem);
    }

    bool readSheets(const XMLElement& tileSet, uint32_t firstId, const std::string& folder) {
        Vec2 offset;
        if (const XMLElement* shift = tileSet.FirstChildElement("tileoffset")) {
            // TMX offsets point down, so y changes its sign here and for the layers.
            offset = {numberOf(*shift, "x"), -numberOf(*shift, "y")};
        }
        if (const XMLElement* image = tileSet.FirstChildElement("image")) {
            const float margin = numberOf(tileSet, "margin");
            const float spacing = numberOf(tileSet, "spacing");
            if (!isAtLeastAPoint(tileSizeOf(tileSet)) || margin < 0 || spacing < 0) {
                return fail("a tile set's measures are out of range");
            }
            document.sheets.push_back({folder + textOf(*image, "source"), firstId,
                                       tileSizeOf(tileSet), margin, spacing, offset});
        }
        for (const XMLElement* tile : childrenOf(&tileSet, "tile")) {
            const XMLElement* image = tile->FirstChildElement("image");
            if (!image) continue;
            // In a collection each tile brings its own picture: with a first id of 100, tile 3
            // becomes a sheet that starts at 103. It gets no tile size, so the whole picture is
            // the tile.
            document.sheets.push_back({.picture = folder + textOf(*image, "source"),
                                       .firstId = firstId + tile->UnsignedAttribute("id"),
                                       .offset = offset});
        }
        return true;
    }

    /// `group` holds what the enclosing groups pass on to their layers.
    bool readLayers(const XMLElement& parent, const TmxDocument::Layer& group) {
        // Goes through the children in the file's order and enters a group where it stands, so the
        // layers come out flat, from back to front.
        for (const XMLElement* element : childrenOf(&parent, nullptr)) {
            const std::string_view kind = element->Name();
            // Offsets add up and opacities multiply: a layer at 0.5 in a group at 0.5 gets 0.25.
            // Each factor is clamped, so the product stays between 0 and 1. A hidden group hides
            // all that it holds. Elements of other kinds get this far too, and are then passed
            // over.
            TmxDocument::Layer layer{
                .name = textOf(*element, "name"),
                .offset = group.offset +
                          Vec2(numberOf(*element, "offsetx"), -numberOf(*element, "offsety")),
                .opacity = group.opacity * std::clamp(numberOf(*element, "opacity", 1), 0.f, 1.f),
                .visible = group.visible && element->BoolAttribute("visible", true)};
            if (kind == "objectgroup") readObjects(*element, layer);
            if (kind == "group" && !readLayers(*element, layer)) return false;
            if (kind == "layer" && !readCells(*element, std::move(layer))) return false;
        }
        return true;
    }

    bool readCells(const XMLElement& element, TmxDocument::Layer layer) {
        const XMLElement* data = element.FirstChildElement("data");
        // Null when the data is empty or starts with an element instead of text, which then counts
        // as unreadable.
        const char* text = data ? data->GetText() : nullptr;
        auto cells = text ? decodeTmxCells(text, textOf(*data, "encoding"),
                                           textOf(*data, "compression"), countCells())
                          : std::nullopt;
        if (!cells) return fail("the tiles of layer \"" + layer.name + "\" can't be read");
        layer.cells = std::move(*cells);
        document.layers.push_back(std::move(layer));
        return true;
    }

    // Only the name and the offset reach the object group. Objects in a hidden layer are kept like
    // any others.
    void readObjects(const XMLElement& element, const TmxDocument::Layer& layer) {
        ObjectGroup group{layer.name};
        for (const XMLElement* object : childrenOf(&element, "object")) {
            group.objects.push_back(readObject(*object, layer.offset));
        }
        document.objectGroups.push_back(std::move(group));
    }

    ValueMap readObject(const XMLElement& element, Vec2 offset) const {
        const float height = numberOf(element, "height");
        // The file gives a tile object's lower edge, and any other's upper edge.
        const float bottom = numberOf(element, "y") + (element.Attribute("gid") ? 0 : height);
        // With 10 rows of 16 the map is 160 high. An object at y 32 with height 16 has its lower
        // edge at 48 in the file, and so gets y 112; a tile object there has it at 32, and gets
        // 128.
        ValueMap object{{"id", element.IntAttribute("id")},
                        {"name", textOf(element, "name")},
                        {"type", textOf(element, element.Attribute("class") ? "class" : "type")},
                        {"x", offset.x + numberOf(element, "x")},
                        {"y", offset.y + document.rows * document.tileSize.height - bottom},
                        {"width", numberOf(element, "width")},
                        {"height", height}};
        for (auto* property : childrenOf(element.FirstChildElement("properties"), "property")) {
            const char* lines = property->GetText();
            // Every property is stored as text, whatever type the file gives it. A value of
            // several lines stands inside the element instead of in its "value". A property named
            // like a built-in key, such as "x", replaces it.
            object[textOf(*property, "name")] = lines ? lines : textOf(*property, "value");
        }
        return object;
    }
};

}  // namespace

std::optional<TmxDocument> TmxDocument::load(const std::string& path) {
    TmxReader reader;
    if (reader.readMap(path)) return std::move(reader.document);
    logError("%s: %s", path.c_str(), reader.problem.c_str());
    return std::nullopt;
}

}  // namespace engine
