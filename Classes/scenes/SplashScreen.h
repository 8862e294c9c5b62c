#pragma once

#include <functional>
#include <string>

#include "Classes/libs/qob_extends/WzWidgetLayer.h"
#include "Classes/platform_bridges/AdsType.h"

/// The loading picture. It hides a scene and takes its touches until the scene's files are loaded
/// and, if it was made with a kind of advertisement, until that has run its course.
///
/// Add it to its parent and set the close callback; then start loads or call `loadAdOnly`. A cover
/// that is given neither never closes.
class SplashScreen : public namespaceWz::WzWidgetLayer {
public:
    enum class TextureResType { IMAGE = 0, PLIST = 1 };

    static SplashScreen* create();
    static SplashScreen* create(ADS_TYPE type);
    /// From the making of an advertising cover until one closes, or the newest goes with its scene.
    static bool isSplashScreenExist() { return s_splashScreenExist; }

    ~SplashScreen() override;
    bool init() override;
    bool init(ADS_TYPE type);

    /// It runs while the cover still hides the scene: the moment for the owner to build itself.
    void setCloseCallback(std::function<void()> callback) { _closeCallback = std::move(callback); }
    /// An empty path is passed over. A load that fails counts as finished.
    void loadImageAsync(const std::string& image, const std::string& plist, TextureResType type);
    void loadArmatureFileAsync(const std::string& path);
    /// Waits for the advertisement alone.
    void loadAdOnly();

    void update(float seconds) override;
    void uiButtonCallback(Widget*, TouchEventType) override {}
    void uiCheckboxCallback(CheckBox*, CheckBoxEventType) override {}

private:
    void listenToAds();
    void startLoad();
    void onLoadArmatureFile() { --_totalLoadNumber; }
    void closeCoverLayer();

    static inline bool s_splashScreenExist = false;
    static inline const SplashScreen* s_newestAdCover = nullptr;

    bool isScheduleDone = false;
    bool _isLoadStart = false;
    int _totalLoadNumber = 0;  ///< Loads that have not finished yet.
    bool _isAdFlowEnd = true;
    float _closeDelay = 1.0f;
    std::function<void()> _closeCallback;
};
