#pragma once

#include <functional>

#include "Classes/Engine.h"
#include "Classes/libs/qob_extends/KeypadDispatchCenter.h"

/// The base of every screen and popup: three stacked sub-layers, and a say in the back key while it
/// is in the running scene.
class XkLayer : public Layer, public KeypadDelegate {
public:
    static constexpr int BACKGROUND_Z = 0;
    static constexpr int CONTENT_Z = 50;
    static constexpr int UI_Z = 100;
    /// Where a screen puts its popups.
    static constexpr int POPUP_Z = 200;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// As with `addChild`, the node keeps its own z-order or tag unless one is given.
    template <class... ZAndTag>
    void addToBgLayer(Node* node, ZAndTag... zAndTag) {
        _bgLayer->addChild(node, zAndTag...);
    }
    template <class... ZAndTag>
    void addToContentLayer(Node* node, ZAndTag... zAndTag) {
        _contentLayer->addChild(node, zAndTag...);
    }
    template <class... ZAndTag>
    void addToUILayer(Node* node, ZAndTag... zAndTag) {
        _uiLayer->addChild(node, zAndTag...);
    }
    Layer* getBgLayer() const { return _bgLayer; }
    Layer* getContentLayer() const { return _contentLayer; }
    Layer* getUILayer() const { return _uiLayer; }

    bool onBackKeyDown() override;
    /// The function answers whether it consumed the key. It is called twice for each press.
    virtual void setBackFunc(std::function<bool()> backFunction);

    /// Whether the node and all its ancestors are visible.
    static bool isNodeVisiable(const Node* node) { return node->isShown(); }

protected:
    Ptr<Layer> _bgLayer;
    Ptr<Layer> _contentLayer;
    Ptr<Layer> _uiLayer;

private:
    Layer* addSubLayer(int z);

    std::function<bool()> _backFunction;
};
