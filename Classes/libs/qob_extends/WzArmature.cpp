/*
 * Builds skeletal animations by name through the shared creation helper.
 */
#include "Classes/libs/qob_extends/WzArmature.h"

namespace namespaceWz {

WzArmature* WzArmature::create(const std::string& name) {
    return createRef<WzArmature>(name);
}

}  // namespace namespaceWz
