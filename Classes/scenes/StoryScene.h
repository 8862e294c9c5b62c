#pragma once

#include "Classes/libs/qob_extends/XkLayer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

class CustomLevelLayer;

/// Stands between the map and a level: a picture and a voice tell what has happened to the patient,
/// while the level loads.
class StoryScene : public XkLayer {
public:
    static Scene* createScene(int levelIndex);
    static StoryScene* create(unsigned levelIndex);
    /// The way from a level back to the map.
    static void backToMapScene();

    ~StoryScene() override;
    using XkLayer::init;
    bool init(unsigned levelIndex);
    void onEnter() override;

private:
    void addPatient(Node* picture) const;
    void addContinueButton(Node* picture);
    void loadLevelRes();
    void onButtonClicked(TouchEventType type);
    void change2LevelScene();

    int _levelIndex = 0;
    int _modelIndex = 0;
    Ptr<CustomLevelLayer> _levelLayer;  ///< Held until it is handed over.
    Ptr<Texture> _loadingPicture;
    Weak<Button> _continueButton;
};
