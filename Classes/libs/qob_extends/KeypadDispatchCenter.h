#pragma once

#include <vector>

#include "Classes/Engine.h"

class KeypadDelegate {
public:
    /// True consumes the key. One press of the key asks twice: going down, and coming up.
    virtual bool onBackKeyDown() { return false; }

protected:
    ~KeypadDelegate() = default;
};

/// The one receiver of the back key. It asks its delegates, newest first, until one consumes it.
class KeypadDispatchCenter : public Ref {
public:
    static KeypadDispatchCenter* getInstance();
    ~KeypadDispatchCenter() override;

    virtual void keyBackClicked();
    virtual void keyMenuClicked() {}

    /// Keeps the object alive until it is removed.
    void addDelegate(Ref* object);
    void removeDelegate(const Ref* object);

private:
    KeypadDispatchCenter();

    std::vector<Ptr<Ref>> _delegates;
};
