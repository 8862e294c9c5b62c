/*
 * Gives the widget tests a way to write a layout, put it in the scene and record its buttons'
 * touches as lines such as "ok began".
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "tests/engine/SwatchTest.h"

class UiTest : public SwatchTest {
protected:
    engine::Widget* load(const std::string& children, const std::string& rootKeys = "") {
        writeAsset("ui.ExportJson", R"({"sheets": ["swatches.plist"], )" + rootKeys +
                                        R"("children": [)" + children + "]}");
        return engine::loadLayout("ui.ExportJson");
    }

    /// Adds that layout to the scene. Its buttons tell `heard` of all but their moves.
    engine::Widget* show(const std::string& children, const std::string& rootKeys = "") {
        // The result is used at once, so the children must be well formed. Malformed ones go
        // through load(), which may return null.
        engine::Widget* root = add(load(children, rootKeys));
        root->find([this](engine::Node& node) {
            if (auto* button = dynamic_cast<engine::Button*>(&node)) listenTo(button);
            // Returning false keeps the search going until it has visited all nodes.
            return false;
        });
        return root;
    }

    void listenTo(engine::Widget* widget) {
        widget->setTouchHandler([this](engine::Widget* sender, engine::TouchEventType type) {
            // Indexed by the event type's value, so the order must match that of TouchEventType.
            const char* kinds[] = {" began", " moved", " ended", " cancelled"};
            if (type == engine::TouchEventType::Moved) return;
            heard.push_back(sender->getName() + kinds[static_cast<int>(type)]);
        });
    }

    template <class T = engine::Widget>
    static T* named(const char* name) {
        return scene()->findByName<T>(name);
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};
