#include "Classes/AppScenes.h"

#include "engine/scene/Scene.h"

namespace appScenes {

engine::Scene* createFirstScene() {
    return engine::Scene::create();
}

bool hasAdvertisingCover() {
    return false;
}

engine::Node* createAdvertisingCover() {
    return nullptr;
}

}  // namespace appScenes
