/*
 * Loads a layout into the UI sub-layer and routes the touches of its buttons and check boxes to
 * two virtual callbacks. initWithFile does it all at once; after initAsync there is no UI root
 * until initWidget is called. The root and the background are held weakly, so either can become
 * null during the layer's life.
 */
#include "Classes/libs/qob_extends/WzWidgetLayer.h"

#include "Classes/AdapterScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace namespaceWz {

bool WzWidgetLayer::initWithFile(const std::string& path) {
    return WzWidgetLayer::init() && initWidget(path);
}

bool WzWidgetLayer::initAsync() {
    return WzWidgetLayer::init();
}

bool WzWidgetLayer::initWidget(const std::string& path) {
    if (path.empty()) return false;
    _uiRoot = loadLayout(path);
    if (!_uiRoot) return false;
    addToUILayer(_uiRoot, 0, 0);
    addAllUIEvents(_uiRoot);
    return true;
}

void WzWidgetLayer::addAllUIEvents(Widget* widget) {
    if (!widget) return;
    for (Node* node : widget->getChildren()) {
        // A child that is no Widget becomes null here, which both calls accept, so widgets below
        // it stay unbound.
        auto* child = dynamic_cast<Widget*>(node);
        bind(child);
        addAllUIEvents(child);
    }
}

void WzWidgetLayer::bind(Widget* widget) {
    // A widget that is moved elsewhere may outlive this layer.
    const Weak<WzWidgetLayer> layer = this;
    if (auto* button = dynamic_cast<Button*>(widget)) {
        button->setTouchHandler([layer](Widget* sender, TouchEventType type) {
            if (layer) layer->uiButtonCallback(sender, type);
        });
    } else if (auto* checkBox = dynamic_cast<CheckBox*>(widget)) {
        checkBox->setChangeHandler([layer](CheckBox* sender, CheckBoxEventType type) {
            if (layer) layer->uiCheckboxCallback(sender, type);
        });
    }
}

void WzWidgetLayer::setBackground(const std::string& path) {
    // Once the earlier sprite is gone, the weak reference is null and a new one is made.
    if (_background) {
        _background->setTexture(path);
        return;
    }
    _background = Sprite::create(path);
    if (!_background) return;
    const Vec2 center = AdapterScreen::getInstance()->getDesignSize().center();
    _G_SetPosition(_background, center.x, center.y);
    addToBgLayer(_background, 0, 0);
}

}  // namespace namespaceWz
