/*
 * Draws random values from the generator that randomGenerator() returns, and turns seconds into
 * dates and hours. It also lists files by extension and computes a parabola. The methods keep no
 * state of their own.
 */
#include "Classes/libs/qob_extends/WzUtility.h"

#include <regex.h>

#include <ctime>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::logError;
using engine::randomGenerator;

namespace namespaceWz {

// Needs `least` <= `most`; the distribution is undefined otherwise.
int WzUtility::getRandNum(int least, int most) {
    return std::uniform_int_distribution(least, most)(randomGenerator());
}

double WzUtility::getRandNum(double least, double limit) {
    return least + (limit - least) * std::uniform_real_distribution()(randomGenerator());
}

double WzUtility::getNormalDistribution(double mean, double deviation) {
    return mean + deviation * std::normal_distribution()(randomGenerator());
}

// The draw is at least 0 and below 1, so probability 0 never succeeds and 1 always does.
bool WzUtility::getBernoulliDistribution(double probability) {
    return getRandNum(1.0) < probability;
}

bool WzUtility::parseBoolean(const std::string& text) {
    return !text.empty() && text != "0" && text != "false" && text != "FALSE";
}

int64_t WzUtility::getCurrentTimeSeconds() {
    return engine::Clock::calendarSeconds();
}

std::string WzUtility::getYMD(int64_t time) {
    const std::time_t seconds = time;
    std::tm local{};
    char text[32];
    if (!localtime_r(&seconds, &local)) return "";
    return {text, std::strftime(text, sizeof text, "%m/%d/%Y", &local)};
}

int WzUtility::getHoursByTimeInterval(int64_t from, int64_t to) {
    constexpr int SECONDS_PER_HOUR = 3600;
    // The division drops the fraction: 7199 seconds are 1 hour, and -3599 are 0.
    return static_cast<int>((to - from) / SECONDS_PER_HOUR);
}

void WzUtility::getFiles(const std::string& directory, const std::string& extension,
                         std::vector<std::string>& names) {
    std::error_code error;
    std::filesystem::directory_iterator entry(directory, error), end;
    if (error) return logError("Can't open %s", directory.c_str());

    regex_t pattern;
    // The backslash escapes just the first character, the dot of ".jpg". The rest of the extension
    // is read as a regular expression.
    const std::string source = engine::format("^(.*\\%s)$", extension.c_str());
    if (regcomp(&pattern, source.c_str(), REG_EXTENDED | REG_NOSUB) != 0) {
        return logError("\"%s\" is no extension", extension.c_str());
    }
    // A failed increment makes the iterator equal to `end`, which stops the loop with the names
    // found so far.
    for (; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (entry->is_regular_file(error) && regexec(&pattern, name.c_str(), 0, nullptr, 0) == 0) {
            names.push_back(name);
        }
    }
    regfree(&pattern);
}

float WzUtility::getParabolaPoint(engine::Vec2 vertex, float x) {
    if (vertex.x == 0) {
        logError("error vertex");
        return 0;
    }
    // For vertex (2, 4) the factor is -1: x = 1 gives 3, while x = 0 and x = 4 give 0.
    return (x - vertex.x) * (x - vertex.x) * (-vertex.y / (vertex.x * vertex.x)) + vertex.y;
}

}  // namespace namespaceWz
