#pragma once

#include <functional>
#include <string>

#include "Classes/Engine.h"
#include "Classes/platform_bridges/AdsType.h"

/// Covers its scene while an advertisement runs, and posts "UNLOCK_TOOL" with the item's number
/// when that has been watched. An interstitial stands in for a video that can't be shown.
///
/// Reports that come after it has gone with its scene are passed over.
class RewardedVideoFlow : public Node {
public:
    using Tell = std::function<void(const std::string& message)>;
    /// Over everything else in a scene.
    static constexpr int Z = 400;

    /// `tell` shows the player a failure.
    static RewardedVideoFlow* create(Tell tell) {
        return makeRef<RewardedVideoFlow>(std::move(tell));
    }
    explicit RewardedVideoFlow(Tell tell) : _tell(std::move(tell)) {}

    void start(ADS_TYPE type, int itemId);
    void end();
    bool isCovering() const { return _cover; }

private:
    void cover();
    void listen();
    void onFailed(const std::string& reason, ADS_TYPE type);
    void onExpanded(ADS_TYPE type);
    void onCollapsed(ADS_TYPE type);
    void onRewarded(const std::string& name, int amount, bool withheld);
    void onTimeOut();
    void endSoon(std::function<void()> then = {});
    void unlockItem() const;

    Tell _tell;
    Ptr<Node> _cover;
    int _itemId = 0;
    bool _waiting = false;  ///< For a sign that the advertisement is really there.
};
