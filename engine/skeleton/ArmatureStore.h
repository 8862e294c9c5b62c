#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Ref;
struct SkeletonData;

/// The skeleton files that `Armature::create` can draw on.
///
/// Of several files with the same skeleton name, the one added last wins; adding a file that is
/// already here makes it the last again.
class ArmatureStore {
public:
    using Completion = std::function<void(bool loaded)>;

    /// Reads the file and its sheets. False, and an error line, when that fails.
    static bool add(const std::string& path);
    /// The same in the background. The completion runs in a later step, also after a failure. If
    /// the owner is gone by then, nothing is added and nothing is called.
    static void addAsync(const std::string& path, Ref* owner, Completion completion);
    /// Nodes that were made from the file keep what they need.
    static void remove(const std::string& path);
    static void clear();

    /// By skeleton name; null when no file here has it.
    static std::shared_ptr<const SkeletonData> find(const std::string& name);
};

}  // namespace engine
