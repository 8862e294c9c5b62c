#pragma once

enum class ADS_TYPE { BANNER = 0xAA0, INTERSTITIAL = 0xAA2, REWARDED = 0xAA4 };

/// Where on the screen the banner lies.
enum class LAYOUT_TYPE { TOP, BOTTOM };
