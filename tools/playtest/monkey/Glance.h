#pragma once

#include <string>
#include <vector>

#include "Classes/framework/CustomLevelLayer.h"

namespace playtest {

/// What is on screen at one moment, whatever the scene. It holds plain pointers, so it is stale as
/// soon as the hand has moved.
struct Glance {
    Glance();

    template <class T>
    T* placeAs() const {
        return dynamic_cast<T*>(place);
    }
    template <class T>
    T* popupAs() const {
        return dynamic_cast<T*>(popup);
    }
    /// The class of the place.
    std::string placeName() const;
    /// The class of the popup, or else the tool whose turn it is, or what a scene without tools
    /// shows.
    std::string stepName() const;

    /// The controls of the popup, or else of the place, that are in view and take touches.
    std::vector<Widget*> controls() const;
    /// The first of those names that one of them has, or null.
    Widget* control(const std::vector<std::string>& names) const;
    /// The parts in view of the pictures and skeletons that listen for touches.
    std::vector<Node*> handles() const;
    /// The pictures in view whose frame or file has one of those texts in its name.
    std::vector<Sprite*> pictures(const std::vector<std::string>& parts) const;
    /// The tools that are lit, or wait to be bought.
    std::vector<TreatmentTool*> dueTools() const;

    /// The visible nodes, the topmost first.
    std::vector<Node*> nodes;
    /// The treatment scene that is being played, or else the layer that fills the running scene.
    Node* place = nullptr;
    /// The same, when it is a treatment scene that is built and has not handed over.
    CustomLevelLayer* treatment = nullptr;
    /// The topmost popup or cover, or null.
    Node* popup = nullptr;
};

}  // namespace playtest
