/*
 * Turns a layout file into a tree of widgets. `loadLayout` loads the JSON and its sheets, then a
 * `LayoutReader` walks the objects depth first: the type picks a reader for the widget's own keys,
 * the common keys follow, and then the children. A failure is either recorded in the JSON, which
 * `loadLayout` logs at the end, or has given its own error line already, which `_loggedError`
 * remembers. Either kind ends the walk and makes the whole result null.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/SheetSet.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonObject.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Size DESIGN_SIZE{640, 960};

/// Where the design area's corner lies for a child of the root, given the edges that it holds to.
Vec2 designOrigin(const JsonObject& json) {
    const Rect window = Director::get().getVisibleRect();
    // An axis for which no edge is named stays centred. In a visible area of 720 by 1280 at (0, 0)
    // the origin is (40, 160); "left top" makes it (0, 320).
    Vec2 origin = window.center() - DESIGN_SIZE.center();
    const std::string hold = json.text("hold");
    for (std::string_view edges = hold; !edges.empty();) {
        // For the last edge `find` gives `npos`, which `min` cuts to the length that is left. The
        // removal below is capped likewise, as no space follows that edge.
        const size_t space = std::min(edges.find(' '), edges.size());
        const std::string_view edge = edges.substr(0, space);
        edges.remove_prefix(std::min(space + 1, edges.size()));
        // A leading or doubled space yields an empty edge.
        if (edge.empty()) continue;
        if (edge == "left") origin.x = window.minX();
        else if (edge == "right") origin.x = window.maxX() - DESIGN_SIZE.width;
        else if (edge == "bottom") origin.y = window.minY();
        else if (edge == "top") origin.y = window.maxY() - DESIGN_SIZE.height;
        else json.fail("hold", "can't be \"" + std::string(edge) + "\"");
    }
    return origin;
}

// Runs after the reader of the type, since the defaults for the anchor and for touch come from the
// widget itself: a panel keeps its lower left anchor, and a button stays touchable.
void readCommonKeys(const JsonObject& json, Widget& widget) {
    widget.setName(json.text("name"));
    widget.setTag(json.integer("tag", Node::NO_TAG));
    widget.setPosition(json.number("x", 0), json.number("y", 0));
    widget.setLocalZOrder(json.integer("z", 0));
    widget.setAnchorPoint(json.point("anchor", widget.getAnchorPoint()));
    // The call is virtual: it fixes the size of an image, sets the box in which a text wraps, and
    // makes a scroll view place its inner panel again. Without the key, a picture or text keeps
    // the size of its content.
    if (const auto size = json.size("size")) widget.setContentSize(*size);
    const Vec2 scale = json.point("scale", {1, 1});
    widget.setScale(scale.x, scale.y);
    widget.setRotation(json.number("rotation", 0));
    widget.setOpacity(json.integer("opacity", 255));
    widget.setVisible(json.flag("visible", true));
    widget.setEnabled(json.flag("enabled", true));
    widget.setTouchEnabled(json.flag("touchable", widget.isTouchEnabled()));
}

Panel* readPanel(const JsonObject& json) {
    Panel* panel = Panel::create();
    panel->setBackgroundColor(json.color("color", Color::CLEAR));
    panel->setClipping(json.flag("clip", false));
    return panel;
}

ScrollView* readScrollView(const JsonObject& json) {
    ScrollView* view = ScrollView::create();
    view->setBackgroundColor(json.color("color", Color::CLEAR));
    // The words stand in the order of the enum, because the index of the choice is cast to it.
    view->setDirection(static_cast<ScrollView::Direction>(
        json.choice("direction", {"horizontal", "vertical"}, 0)));
    // Without `innerSize` the inner panel is as large as the view, so there is nothing to scroll.
    view->setInnerSize(json.size("innerSize").value_or(json.size("size").value_or(Size())));
    return view;
}

// Passes null through, so that `readTree` notices a text that could not be created.
Widget* aligned(const JsonObject& json, LabelWidget* text) {
    const int alignment = json.choice("align", {"left", "center", "right"}, 1);
    if (text) text->setAlignment(static_cast<TextAlign>(alignment));
    return text;
}

Widget* readText(const JsonObject& json) {
    constexpr float USUAL_OUTLINE_WIDTH = 3;
    TextStyle style;
    style.fontSize = json.number("fontSize", style.fontSize);
    style.color = json.color("color", style.color);
    style.outlineColor = json.color("outline", style.outlineColor);
    // An outline colour alone gives a width of 3, and neither key gives 0; a width in the file
    // wins over both.
    style.outlineWidth = json.number("outlineWidth", json.has("outline") ? USUAL_OUTLINE_WIDTH : 0);
    return aligned(json, Text::create(json.text("text"), style));
}

Widget* readBitmapText(const JsonObject& json) {
    const std::string font = json.requiredText("font");
    // Stopping before `create` leaves a missing font as a fault of the JSON alone, which
    // `loadLayout` then logs.
    return json.hasFailed() ? nullptr : aligned(json, BitmapText::create(font, json.text("text")));
}

/// Builds the widgets of one file. What it finds wrong in the file fails the JSON; a picture or a
/// font that can't be loaded gives its own error line.
class LayoutReader {
public:
    // Keeps a reference, so the sheets must outlive the reader.
    explicit LayoutReader(const SheetSet& sheets) : _sheets(sheets) {}

    Widget* readRoot(const JsonObject& json) {
        Panel* root = readPanel(json);
        // Comes before the common keys, so that a `size` in the file replaces it.
        root->setContentSize(Director::get().getWinSize());
        readCommonKeys(json, *root);
        // A root without a size covers the window, and its children are placed from the design
        // area. With a size, their positions stand as written.
        return addChildren(json, *root, !json.has("size")) ? root : nullptr;
    }

    bool hasLoggedError() const { return _loggedError; }

private:
    bool addChildren(const JsonObject& json, Widget& parent, bool inDesignArea) {
        for (const JsonObject& childJson : json.objects("children")) {
            Widget* child = readTree(childJson);
            if (!child) return false;
            // With an origin of (40, 160), a child at (10, 20) moves to (50, 180). Deeper widgets
            // need no shift, as they move with their parents.
            if (inDesignArea) child->setPosition(child->getPosition() + designOrigin(childJson));
            parent.addChild(child);
        }
        // The readers go on after a malformed value, so this check is what stops a widget whose
        // own keys were wrong, even one without children.
        return !json.hasFailed();
    }

    Widget* readTree(const JsonObject& json) {
        if (json.hasFailed()) return nullptr;
        Widget* widget = readByType(json);
        // Null without a fault in the JSON means that the loader gave its own error line; the flag
        // keeps `loadLayout` from adding a second.
        if (!widget && !json.hasFailed()) _loggedError = true;
        // The widget may exist and still count as failed: `readImage` returns its image even when
        // the picture could not be loaded.
        if (!widget || _loggedError) return nullptr;
        readCommonKeys(json, *widget);
        auto* scrollView = dynamic_cast<ScrollView*>(widget);
        // Children of a scroll view go into its inner panel, which is the part that the offset
        // moves.
        Widget* holder = scrollView ? scrollView->getInner() : widget;
        return addChildren(json, *holder, false) ? widget : nullptr;
    }

    Widget* readByType(const JsonObject& json) {
        const std::string type = json.requiredText("type");
        if (type == "panel") return readPanel(json);
        if (type == "image") return readImage<ImageView>(json);
        if (type == "button") return readButton(json);
        if (type == "checkbox") return readCheckBox(json);
        if (type == "text") return readText(json);
        if (type == "bitmapText") return readBitmapText(json);
        if (type == "loadingBar") return readLoadingBar(json);
        if (type == "scrollView") return readScrollView(json);
        json.fail("type", "can't be \"" + type + "\"");
        return nullptr;
    }

    template <class T>
    T* readImage(const JsonObject& json) {
        T* image = makeRef<T>();
        // Null is refused by `setPicture`, so an image without a `frame` key simply has no
        // picture.
        image->setPicture(readPicture(json, "frame"));
        image->setFlippedX(json.flag("flipX", false));
        image->setKeepsProportions(json.flag("fit", false));
        if (const auto insets = json.numbers("insets", 4); !insets.empty()) {
            image->setInsets({insets[0], insets[1], insets[2], insets[3]});
        }
        return image;
    }

    Button* readButton(const JsonObject& json) {
        auto* button = readImage<Button>(json);
        button->setPressedPicture(readPicture(json, "pressedFrame"));
        button->setDisabledPicture(readPicture(json, "disabledFrame"));
        return button;
    }

    CheckBox* readCheckBox(const JsonObject& json) {
        auto* box = readImage<CheckBox>(json);
        box->setSelectedPicture(readPicture(json, "checkedFrame"));
        box->setSelected(json.flag("checked", false));
        return box;
    }

    LoadingBar* readLoadingBar(const JsonObject& json) {
        auto* bar = readImage<LoadingBar>(json);
        bar->setPercent(json.number("percent", 100));
        return bar;
    }

    SpriteFrame* readPicture(const JsonObject& json, const std::string& key) {
        const std::string name = json.text(key);
        // An absent picture is no error. After a logged one nothing more is loaded, which also
        // keeps the assignment below from setting the flag back to false.
        if (name.empty() || _loggedError) return nullptr;
        // A frame of the sheets wins over a file of the same name.
        if (SpriteFrame* frame = _sheets.findFrame(name)) return frame;
        if (!Files::exists(name)) {
            json.fail(key, "\"" + name + "\" is neither a frame of the sheets nor a file");
            return nullptr;
        }
        SpriteFrame* frame = SpriteFrame::createWithFile(name);
        _loggedError = frame == nullptr;
        return frame;
    }

    const SheetSet& _sheets;
    bool _loggedError = false;
};

}  // namespace

Widget* loadLayout(const std::string& path) {
    const JsonObject json = JsonObject::loadKept(path);
    const auto sheets = SheetSet::load(json.texts("sheets"));
    if (!sheets) return nullptr;

    LayoutReader reader(*sheets);
    Widget* root = reader.readRoot(json);
    if (!root) {
        if (!reader.hasLoggedError()) logError("%s: %s", path.c_str(), json.getProblem().c_str());
        return nullptr;
    }
    // Reached only when the whole layout was built, so a failed one adds no frames to the shared
    // cache here.
    for (const auto& sheet : sheets->sheets) {
        SpriteFrameCache::get().addMissingFrames(*sheet);
        root->hold(sheet.get());
    }
    return root;
}

}  // namespace engine
