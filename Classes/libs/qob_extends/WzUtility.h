#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

namespace namespaceWz {

/// Random numbers from the game's one generator, dates, file listing and a little arithmetic.
class WzUtility {
public:
    /// Integers include both limits; reals exclude the upper one. The lower one defaults to 0.
    static int getRandNum(int most) { return getRandNum(0, most); }
    static int getRandNum(int least, int most);
    static double getRandNum(double limit) { return getRandNum(0.0, limit); }
    static double getRandNum(double least, double limit);
    static double getNormalDistribution(double mean, double deviation);
    static bool getBernoulliDistribution(double probability);

    template <class T>
    static void shuffleArray(std::vector<T>& items) {
        if (items.size() < 2) return;
        const int last = static_cast<int>(items.size()) - 1;
        for (T& item : items) std::swap(item, items[getRandNum(last)]);
    }

    /// False for "", "0", "false" and "FALSE" alone.
    static bool parseBoolean(const std::string& text);

    /// Times are seconds since 1970.
    static int64_t getCurrentTimeSeconds();
    /// The local date, as "03/05/2024" for the 5th of March.
    static std::string getYMD(int64_t time);
    static int getHoursByTimeInterval(int64_t from, int64_t to);

    /// Appends the names of the directory's regular files with that extension, such as ".jpg".
    static void getFiles(const std::string& directory, const std::string& extension,
                         std::vector<std::string>& names);

    /// The y at x of the parabola that has this vertex and goes through the origin.
    static float getParabolaPoint(engine::Vec2 vertex, float x);
    static bool isOddNumber(int number) { return (number & 1) != 0; }
};

}  // namespace namespaceWz
