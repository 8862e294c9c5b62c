#pragma once

#include <optional>
#include <vector>

#include "tools/playtest/core/Tour.h"
#include "tools/playtest/monkey/Advertiser.h"
#include "tools/playtest/monkey/Logbook.h"
#include "tools/playtest/monkey/Mischief.h"
#include "tools/playtest/monkey/Pupil.h"
#include "tools/playtest/monkey/Watchdog.h"

namespace playtest {

/// Plays like a wild child: bursts of wild moves between correct ones. Now and then it behaves, and
/// must then get to the end of the treatment scene, or to the map.
class Monkey {
public:
    /// It takes over wherever the game is.
    explicit Monkey(Tour& tour);
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey();

    /// Ends at the map, and prints its logbook.
    void play(double minutes);

    /// These two fail when correct moves don't get there.
    void completeTreatment();
    void reachMap();
    /// For after a tour that has taken pictures away: a treatment that correct moves don't finish
    /// is skipped, for what is missing may be what a child would have to see.
    void skipDeadEnds() { _skipsDeadEnds = true; }

private:
    struct Distracted {};

    void afterStep();
    void begin(const std::string& what);
    void relaunchIfEnded();
    void runWild(int moves, float buttonShare);
    void behaveForAWhile();
    void persevere(const std::string& goal, const Hand::Condition& isReached,
                   void (Pupil::*move)());
    /// Whether correct moves get there in time.
    bool tryToReach(const std::string& goal, const Hand::Condition& isReached,
                    void (Pupil::*move)());
    void skip(const Hand::Condition& isOver);

    Tour& _tour;
    Dice _dice;
    Mischief _mischief{_tour, _dice};
    Pupil _pupil{_tour, _dice};
    Advertiser _advertiser{_tour.game().platform(), _dice};
    Watchdog _watchdog;
    Logbook _logbook;
    /// The time at which it drops a correct move, wherever the finger is.
    std::optional<double> _distractedAt;
    bool _skipsDeadEnds = false;
};

/// `playtest monkey`: one run from some moment of each of the tours, or from the launch when there
/// are none. Answers the exit status.
int releaseMonkey(const Options& options, const std::vector<const TourDefinition*>& tours,
                  double minutes);

}  // namespace playtest
