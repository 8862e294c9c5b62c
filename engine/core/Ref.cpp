#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// The count of an object that is being destroyed: no handle made meanwhile brings it to 0 again.
constexpr int DYING = 1 << 30;

std::string nameOf(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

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
    if (_lifeline) {
        _lifeline->alive = false;
        _lifeline->type = &typeid(*this);
    }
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
    _lifeline->type = &typeid(*this);
    return _lifeline;
}

void Ref::dropLifeline(Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0) delete lifeline;
}

void Ref::failToFollow(const std::type_info& handle, const Lifeline* lifeline) {
    const std::string held = nameOf(handle);
    if (lifeline && lifeline->type) {
        std::fprintf(stderr, "Weak<%s> followed to a %s that is gone\n", held.c_str(),
                     nameOf(*lifeline->type).c_str());
    } else {
        std::fprintf(stderr, "Weak<%s> followed while it holds nothing\n", held.c_str());
    }
    std::abort();
}

}  // namespace engine
