/*
 * Files creator functions under names and calls the matching one on request.
 */
#include "Classes/libs/runtimetool/tool_effect/RuntimeFactory.h"

RuntimeFactory* RuntimeFactory::getInstance() {
    // Built at first use, because static CreateDynamic members register during static
    // initialisation, in an order that isn't fixed between source files.
    static auto* instance = new RuntimeFactory;
    return instance;
}

void RuntimeFactory::registRuntime(const std::string& name, Creator creator) {
    _creators.try_emplace(name, std::move(creator));
}

Ref* RuntimeFactory::getRuntimeByName(const std::string& name) const {
    const auto found = _creators.find(name);
    return found == _creators.end() ? nullptr : found->second();
}

CreateDynamic::CreateDynamic(const char* name, Ref* (*creator)()) {
    RuntimeFactory::getInstance()->registRuntime(name, creator);
}
