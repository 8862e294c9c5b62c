/*
 * Gives skeleton tests one way to write a skeleton file, load it and place an armature made from
 * it, all under a single name so that tests need only supply the keys that matter to them.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureStore.h"
#include "tests/engine/SwatchTest.h"

class SkeletonTest : public SwatchTest {
protected:
    static constexpr engine::Vec2 HOME{300, 400};

    /// Writes a skeleton named "toy" with these further keys.
    void writeSkeleton(const std::string& path, const std::string& keys,
                       const std::string& sheet = "swatches.plist") {
        // The keys are pasted in after a comma, so they must be at least one member and have no
        // braces of their own around them.
        writeAsset(path, R"({"name": "toy", "sheets": [")" + sheet + R"("], )" + keys + "}");
    }

    /// Such a skeleton, at `HOME` in the running scene.
    engine::Armature* addSkeleton(const std::string& keys) {
        writeSkeleton("toy.ExportJson", keys);
        // Empties the store of skeletons from earlier calls; armatures already in the scene stay
        // there.
        engine::ArmatureStore::clear();
        engine::ArmatureStore::add("toy.ExportJson");
        return addToy();
    }

    // The store must hold a skeleton of this name, as the result of creating it is used unchecked.
    static engine::Armature* addToy() {
        auto* toy = add(engine::Armature::create("toy"));
        toy->setPosition(HOME);
        return toy;
    }
};
