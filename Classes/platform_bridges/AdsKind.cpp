/*
 * Passes one platform event to the game's matching function and then to the delegate of the
 * concrete kind.
 */
#include "Classes/platform_bridges/AdsKind.h"

#include "Classes/platform_bridges/CallIfSet.h"

void AdsKind::report(AdEvent event, const std::string& failureReason) {
    switch (event) {
        case AdEvent::Loaded: callIfSet(loaded); break;
        case AdEvent::Failed: callIfSet(failed, failureReason); break;
        case AdEvent::Clicked: callIfSet(clicked); break;
        case AdEvent::Expanded: callIfSet(expanded); break;
        case AdEvent::Collapsed: callIfSet(collapsed); break;
    }
    // Last, so a delegate's state still has its old value while the function runs.
    tellDelegate(event, failureReason);
}
