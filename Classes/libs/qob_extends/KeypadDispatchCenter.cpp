/*
 * Listens for keys and passes the back key to the registered delegates. The constructor registers
 * one listener for the pressed and released events, and both lead to `keyBackClicked`, which walks
 * the delegates from the newest back.
 */
#include "Classes/libs/qob_extends/KeypadDispatchCenter.h"

#include <algorithm>

#include "engine/input/Input.h"

KeypadDispatchCenter* KeypadDispatchCenter::getInstance() {
    static auto* instance = new KeypadDispatchCenter;
    return instance;
}

KeypadDispatchCenter::KeypadDispatchCenter() {
    logDebug("%s", "KeypadDispatchCenter");
    const auto pressed = [this](Key key) {
        logDebug("%s %d onKeyPressed", "operator()", static_cast<int>(key));
        if (key == Key::Back) keyBackClicked();
    };
    const auto released = [this](Key key) {
        logDebug("%s %d onKeyReleased", "operator()", static_cast<int>(key));
        if (key == Key::Back) keyBackClicked();
    };
    Input::addKeyListener(this, {pressed, released});
}

KeypadDispatchCenter::~KeypadDispatchCenter() {
    Input::removeKeyListener(this);
}

void KeypadDispatchCenter::keyBackClicked() {
    // A delegate may open or remove layers. Neither kind is asked in this walk.
    const auto asked = _delegates;
    for (auto entry = asked.rbegin(); entry != asked.rend(); ++entry) {
        if (std::find(_delegates.begin(), _delegates.end(), *entry) == _delegates.end()) continue;
        // Any `Ref` can be added, but one that isn't a `KeypadDelegate` is passed over.
        auto* delegate = dynamic_cast<KeypadDelegate*>(entry->get());
        if (delegate && delegate->onBackKeyDown()) return;
    }
}

void KeypadDispatchCenter::addDelegate(Ref* object) {
    // Duplicates aren't filtered: an object added twice is asked twice and needs two removals.
    _delegates.emplace_back(object);
}

void KeypadDispatchCenter::removeDelegate(const Ref* object) {
    const auto entry = std::find(_delegates.begin(), _delegates.end(), object);
    if (entry != _delegates.end()) _delegates.erase(entry);
}
