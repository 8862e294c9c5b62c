#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

/// A reference-counted object of the main thread.
///
/// A `create` function answers a plain pointer that the release pool keeps alive until the end of
/// the step. To keep the object longer, give it a parent or hold it in a `Ptr`; to watch it without
/// keeping it, hold it in a `Weak`.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++_references; }
    void release();
    /// Hands one reference to the release pool.
    void autorelease();
    /// Keeps the object alive until the end of the step, whatever its owners do.
    void keepUntilStepEnds();
    int getReferenceCount() const { return _references; }

    /// Gives up the pool's references. The director does this at the end of each step.
    static void drainReleasePool();

protected:
    Ref() = default;

private:
    template <class>
    friend class Weak;

    /// Shared by an object and its weak handles; the last of them frees it.
    struct Lifeline {
        int holders = 1;
        bool alive = true;
        const std::type_info* type = nullptr;  ///< The object's own class, for messages.
    };
    Lifeline* holdLifeline();
    static void dropLifeline(Lifeline* lifeline);
    /// Stops the program with a message that names the handle's class and the object's.
    [[noreturn]] static void failToFollow(const std::type_info& handle, const Lifeline* lifeline);

    int _references = 1;
    Lifeline* _lifeline = nullptr;
};

/// Constructs an object and hands it to the release pool.
template <std::derived_from<Ref> T, class... Arguments>
T* makeRef(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    object->autorelease();
    return object;
}

/// The body of a `create`: constructs an object and calls its `init(arguments...)`. Null when that
/// fails.
template <std::derived_from<Ref> T, class... Arguments>
T* createRef(Arguments&&... arguments) {
    T* object = makeRef<T>();
    return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

/// An owning handle.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* object) : _object(object), _ref(object) { retain(); }
    Ptr(const Ptr& other) : _object(other._object), _ref(other._ref) { retain(); }
    Ptr(Ptr&& other) noexcept { swap(other); }
    ~Ptr() {
        if (_ref) _ref->release();
    }
    Ptr& operator=(Ptr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }

private:
    void retain() {
        if (_ref) _ref->retain();
    }
    void swap(Ptr& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_ref, other._ref);
    }

    T* _object = nullptr;
    Ref* _ref = nullptr;  // The same object; lets a header hold a Ptr to a declared class.
};

/// A handle that reads as null once its object is gone. Following an empty or dead handle with `->`
/// is a fault: a debug build stops the program and names the class of the object.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : _object(object), _lifeline(object ? object->holdLifeline() : nullptr) {}
    Weak(const Weak& other) : _object(other._object), _lifeline(other._lifeline) {
        if (_lifeline) ++_lifeline->holders;
    }
    Weak(Weak&& other) noexcept { swap(other); }
    ~Weak() { Ref::dropLifeline(_lifeline); }
    Weak& operator=(Weak other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return _lifeline && _lifeline->alive ? _object : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
#ifdef QUILLDALE_ASSERTIONS
        if (!get()) Ref::failToFollow(typeid(T), _lifeline);
#endif
        return get();
    }

private:
    void swap(Weak& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_lifeline, other._lifeline);
    }

    T* _object = nullptr;
    Ref::Lifeline* _lifeline = nullptr;
};

}  // namespace engine
