#pragma once

#include <string>

#include "Classes/platform_bridges/AdsType.h"
#include "Classes/platform_bridges/PlatformServices.h"
#include "engine/core/Ref.h"

class AdsKind;

/// Interstitials or rewarded videos that do as they are told.
class ScriptedAds : public FullScreenAdService {
public:
    /// What happens when the game asks for one.
    enum class Script {
        Fails,         ///< None is shown, and the failure is reported at once.
        StaysSilent,   ///< One is promised, and nothing is reported until the test does it.
        Opens,         ///< It opens in the next step, and stays until `close`.
        PlaysThrough,  ///< It opens, and after `LENGTH` gives a video's reward and closes.
    };
    static constexpr float LENGTH = 1;

    explicit ScriptedAds(ADS_TYPE type);
    ~ScriptedAds() override;

    bool show() override;

    // Reports to the game
    void load();
    void fail(const std::string& reason = "NO_FILL");
    void click();
    void open();
    /// Only videos reward. The game grants nothing for one that was skipped.
    void reward(bool skipped = false);
    void close();

    bool isOpen() const { return _open; }

    Script script = Script::Fails;
    /// How often the game has asked for one.
    int requests = 0;

private:
    struct Timers;

    AdsKind& kind() const;

    ADS_TYPE _type;
    bool _open = false;
    engine::Ptr<Timers> _timers;
};
