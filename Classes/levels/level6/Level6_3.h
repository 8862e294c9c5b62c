#pragma once

#include <string>

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/levels/level6/Smoothie.h"
#include "engine/render/ClippingNode.h"
#include "engine/scene/Scene.h"

class Level6_2;

/// Juice making, last scene: the child bites and drinks, and takes a photo for the album.
class Level6_3 : public CustomLevelLayer {
public:
    /// Only the choices of `decoration` are kept.
    static Scene* createScene(int model, const Level6_2* decoration);
    static Level6_3* create(int model, const Level6_2* decoration);

    void loadResourcesAsync() override;
    bool init() override;
    int getSceneIndex() const override { return 2; }
    void uiButtonCallback(Widget* sender, TouchEventType type) override;

private:
    bool initLevel6(const Level6_2* decoration);
    void initEat();
    void initJuice();
    void initThings();

    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch&) { stopDrinking(); }
    void drink(float);
    void stopDrinking();

    void saveToAlbum();
    /// An empty path leaves the card blank.
    void showPhoto(const std::string& path);
    void endLevel();

    smoothie::Choices _chosen_items = smoothie::PLAIN;
    /// Holds what can be bitten; its stencil collects the bites.
    Weak<ClippingNode> _eat_clip;
    Weak<Sprite> _juice;
    Weak<Sprite> _glass;
    float _juice_left = 0;  ///< In points of height.
    std::string _photo_date;
    unsigned _drink_sound = 0;
};
