/*
 * Makes scenes, either empty or with one given layer as a child.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene* Scene::create() {
    return makeRef<Scene>();
}

Scene* Scene::createWith(Node* layer) {
    if (!layer) return nullptr;
    Scene* scene = create();
    scene->addChild(layer);
    return scene;
}

}  // namespace engine
