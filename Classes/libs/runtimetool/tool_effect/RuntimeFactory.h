#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/Engine.h"

/// Makes effects and logics by the names that tool tables give them.
class RuntimeFactory {
public:
    using Creator = std::function<Ref*()>;

    /// It knows all of the library's names from the start.
    static RuntimeFactory* getInstance();

    /// A name that is taken keeps its first creator.
    void registRuntime(const std::string& name, Creator creator);
    /// A new object, in the release pool; null for an unknown name.
    Ref* getRuntimeByName(const std::string& name) const;

private:
    RuntimeFactory();

    std::unordered_map<std::string, Creator> _creators;
};

/// A name, and how to make its object.
struct CreateDynamic {
    std::string name;
    RuntimeFactory::Creator createRuntime;
};

// The library's names. The factory asks for them, so no linker can leave them out.

std::vector<CreateDynamic> defaultEffects();
std::vector<CreateDynamic> beforeEffects();
std::vector<CreateDynamic> usingEffects();
std::vector<CreateDynamic> afterEffects();
std::vector<CreateDynamic> clickEffects();
std::vector<CreateDynamic> logics();
