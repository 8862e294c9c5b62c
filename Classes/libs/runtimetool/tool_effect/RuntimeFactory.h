#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "Classes/Engine.h"

/// Makes effects and logics by the names that tool tables give them.
class RuntimeFactory {
public:
    using Creator = std::function<Ref*()>;

    static RuntimeFactory* getInstance();

    /// A name that is taken keeps its first creator.
    void registRuntime(const std::string& name, Creator creator);
    /// A new object, in the release pool; null for an unknown name.
    Ref* getRuntimeByName(const std::string& name) const;

private:
    RuntimeFactory() = default;

    std::unordered_map<std::string, Creator> _creators;
};

/// Each effect and logic has one of these as a static member, which registers the class while the
/// program loads. Nothing refers to them, so the game must be linked as a whole archive.
struct CreateDynamic {
    CreateDynamic(const char* name, Ref* (*creator)());
};

/// Gives an effect or a logic its creator.
template <class Self, class Base>
class Runtime : public Base {
public:
    static Ref* createRuntime() { return createRef<Self>(); }
};
