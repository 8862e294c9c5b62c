/*
 * Sorts the visible nodes into a place, a popup and perhaps a treatment, and answers questions
 * about them for whoever chooses the next touch. The constructor does the sorting in one pass, and
 * the other methods search its results afresh at each call. Controls are sought in the popup if
 * there is one, but handles always in the place, and pictures and due tools among all visible
 * nodes.
 */
#include "tools/playtest/monkey/Glance.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "Classes/framework/RewardedVideoFlow.h"
#include "Classes/framework/UnlockPopup.h"
#include "Classes/libs/qob_extends/CoverLayer.h"
#include "Classes/scenes/ShopScene.h"
#include "Classes/scenes/SplashScreen.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Widget.h"
#include "tools/playtest/tours/LevelPlayer.h"

namespace playtest {
namespace {

std::string classOf(const Node& node) {
    char* whole = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
    const std::string name = whole;
    std::free(whole);
    // Keeps what follows the last colon, so "a::Shop" becomes "Shop". Without a colon, npos + 1
    // wraps round to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

bool isPopup(Node* node) {
    // The flow counts as a popup only while it covers the scene.
    if (const auto* flow = dynamic_cast<RewardedVideoFlow*>(node)) return flow->isCovering();
    return dynamic_cast<namespaceWz::CoverLayer*>(node) || dynamic_cast<UnlockPopup*>(node) ||
           dynamic_cast<ShopScene*>(node) || dynamic_cast<SplashScreen*>(node);
}

// A node counts as within itself. With a null ancestor the walk runs off the top and the answer is
// false, so a glance without popup and place has no controls.
bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->getParent();
    return node != nullptr;
}

/// By the picture's middle, for a row of designs hides what reaches beyond it.
bool canBeTapped(Widget* widget) {
    return widget->isUsable() && isOnScreen(widget) && widget->isHitAt(middleOf(widget));
}

}  // namespace

Glance::Glance() : nodes(shownNodes()) {
    // Of what is nested, the inner comes first.
    for (Node* node : nodes) {
        if (!dynamic_cast<Layer*>(node) && node->getLocalZOrder() != RewardedVideoFlow::Z) continue;
        if (isPopup(node)) {
            // The nodes come topmost first, so the first popup found is kept.
            if (!popup) popup = node;
        } else if (!treatment && dynamic_cast<XkLayer*>(node)) {
            auto* scene = dynamic_cast<CustomLevelLayer*>(node);
            if (scene && scene->getUIRoot() && !scene->hasHandedOver()) treatment = scene;
            place = node;
        }
    }
}

std::string Glance::placeName() const {
    return place ? classOf(*place) : "nowhere";
}

std::string Glance::stepName() const {
    if (popup) return classOf(*popup);
    if (!treatment) return "uncovered";
    const int index = treatment->getCurrentToolIndex();
    const auto& tools = treatment->getSpaTools();
    // The index can lie past the last spa tool. The name then comes from the current tool, next
    // from an open item list, and at last from the movement a skeleton is playing.
    if (index < std::ssize(tools)) return tools[index]->getName();
    if (const WzTool* tool = treatment->getCurrentTool()) return tool->getName();
    if (control({"ScrollView"})) return "item_box";
    auto* skeleton = see<Armature>();
    return skeleton ? skeleton->getAnimation().getCurrentMovement() : "uncovered";
}

std::vector<Widget*> Glance::controls() const {
    std::vector<Widget*> found;
    for (Node* node : nodes) {
        auto* control = dynamic_cast<Widget*>(node);
        if (control && isWithin(control, popup ? popup : place) && canBeTapped(control)) {
            found.push_back(control);
        }
    }
    return found;
}

Widget* Glance::control(const std::vector<std::string>& names) const {
    const std::vector<Widget*> all = controls();
    // The order of the names outranks the order on screen: for "a" and "b", a lower "a" wins over
    // a higher "b". Among equal names the topmost is taken.
    for (const std::string& name : names) {
        const auto found = std::ranges::find(all, name, &Node::getName);
        if (found != all.end()) return *found;
    }
    return nullptr;
}

std::vector<Node*> Glance::handles() const {
    std::vector<Node*> found;
    if (!place) return found;
    for (const auto& listener : place->collectListeners<TouchListener>()) {
        Node* node = listener->getNode();
        if (const auto* skeleton = dynamic_cast<Armature*>(node)) {
            // A skeleton is listed by its parts, as each can be touched at its own spot; parts
            // drawn fully transparent are left out.
            for (const Bone* bone : skeleton->getBones()) {
                Sprite* part = skeleton->getDisplay(bone->getName());
                if (isOnScreen(part) && bone->getDrawnOpacity() > 0) found.push_back(part);
            }
        } else if (dynamic_cast<Sprite*>(node) && isOnScreen(node)) {
            found.push_back(node);
        }
    }
    return found;
}

std::vector<Sprite*> Glance::pictures(const std::vector<std::string>& parts) const {
    std::vector<Sprite*> found;
    for (Node* node : nodes) {
        auto* picture = dynamic_cast<Sprite*>(node);
        const SpriteFrame* frame = picture ? picture->getSpriteFrame() : nullptr;
        const auto isInName = [frame](const std::string& part) {
            return frame->getName().find(part) != std::string::npos;
        };
        // The frame must be tested first, because the search in its name does not check for null.
        if (frame && std::ranges::any_of(parts, isInName) && isOnScreen(picture)) {
            found.push_back(picture);
        }
    }
    return found;
}

std::vector<TreatmentTool*> Glance::dueTools() const {
    std::vector<TreatmentTool*> found;
    for (Node* node : nodes) {
        auto* tool = dynamic_cast<TreatmentTool*>(node);
        // The turn is judged by the same rule that LevelPlayer offers, not by a second one here.
        if (tool && LevelPlayer::hasItsTurn(*tool)) found.push_back(tool);
    }
    return found;
}

}  // namespace playtest
