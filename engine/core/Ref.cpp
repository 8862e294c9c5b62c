#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

// The count of an object that is being destroyed: no handle made meanwhile brings it to 0 again.
constexpr int DYING = 1 << 30;

// Never destroyed, because static objects may still use it while the process ends.
std::vector<Ref*>& releasePool() {
    static auto* pool = new std::vector<Ref*>;
    return *pool;
}

}  // namespace

Ref::~Ref() {
    if (_lifeline) _lifeline->alive = false;
    dropLifeline(_lifeline);
}

void Ref::release() {
    if (--_references > 0) return;
    _references = DYING;
    if (_lifeline) _lifeline->alive = false;
    delete this;
}

void Ref::autorelease() {
    releasePool().push_back(this);
}

void Ref::keepUntilStepEnds() {
    if (_references >= DYING) return;
    retain();
    autorelease();
}

void Ref::drainReleasePool() {
    // A destructor may add to the pool.
    while (!releasePool().empty()) {
        for (Ref* object : std::exchange(releasePool(), {})) object->release();
    }
}

Ref::Lifeline* Ref::holdLifeline() {
    if (!_lifeline) _lifeline = new Lifeline;
    ++_lifeline->holders;
    return _lifeline;
}

void Ref::dropLifeline(Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0) delete lifeline;
}

}  // namespace engine
