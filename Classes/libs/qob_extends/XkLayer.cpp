/*
 * Builds the three sub-layers in init, registers the layer for the back key when it enters a scene
 * and removes it when it leaves. The back key then goes to the function given to setBackFunc.
 */
#include "Classes/libs/qob_extends/XkLayer.h"

bool XkLayer::init() {
    if (!Layer::init()) return false;
    _backFunction = nullptr;
    _bgLayer = addSubLayer(BACKGROUND_Z);
    _contentLayer = addSubLayer(CONTENT_Z);
    _uiLayer = addSubLayer(UI_Z);
    return true;
}

Layer* XkLayer::addSubLayer(int z) {
    Layer* layer = Layer::create();
    addChild(layer, z);
    return layer;
}

void XkLayer::onEnter() {
    Layer::onEnter();
    // A child may have taken this layer out again while it entered.
    if (isRunning()) KeypadDispatchCenter::getInstance()->addDelegate(this);
}

void XkLayer::onExit() {
    Layer::onExit();
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
}

bool XkLayer::onBackKeyDown() {
    const auto backFunction = _backFunction;  // It may replace itself.
    // Without a function the key is not consumed.
    return backFunction && backFunction();
}

void XkLayer::setBackFunc(std::function<bool()> backFunction) {
    _backFunction = std::move(backFunction);
}
