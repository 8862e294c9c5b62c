/*
 * Writes small particle files, runs the systems made from them and checks counts, pixels and
 * errors. Counts follow from rate, burst and life after a given time, while looks are read from a
 * captured frame. The helper writes the same two file names at each call, so a test may build
 * several systems in turn.
 */
#include "engine/particles/ParticleSystem.h"

#include <map>

#include "engine/core/Random.h"
#include "engine/render/LayerColor.h"
#include "tests/support/RenderTest.h"

using namespace engine;

namespace {

class ParticleSystemTest : public RenderTest {
protected:
    /// A system of white squares, 10 points wide, at (300, 400). An entry's numbers are an array.
    ParticleSystem* addSystem(const std::map<std::string, std::vector<double>>& numbers,
                              std::string entries = "") {
        for (const auto& [key, values] : numbers) {
            std::string reals;
            for (double value : values) reals += "<real>" + std::to_string(value) + "</real>";
            // A single number is written bare and several as an array, so {"gravity", {0, -200}}
            // becomes an array of two reals.
            if (values.size() > 1) reals = "<array>" + reals + "</array>";
            entries += "<key>" + key + "</key>" + reals;
        }
        writePicture("dot.png", picture({"W"}));
        writeAsset("a.plist", "<plist><dict><key>picture</key><string>dot.png</string>" + entries +
                                  "</dict></plist>");
        ParticleSystem* system = add(ParticleSystem::create("a.plist"));
        // A bad file gives null here, which the last test relies on.
        if (system) system->setPosition(300, 400);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationThenRemovesItself) {
    // A copy, compared at the end to show that the particles drew no numbers from the game's
    // generator.
    const std::mt19937 gameGenerator = randomGenerator();
    const Weak<ParticleSystem> system =
        addSystem({{"burst", {5}}, {"rate", {20}}, {"duration", {0.5}}, {"life", {1}}});
    system->setAutoRemoveOnFinish(true);
    step();
    EXPECT_EQ(system->countParticles(), 5u);
    // The burst of 5 and 20 a second for 0.5 s make 15, all younger than their life of 1 s. The
    // last is born at about 0.5 s and dies at about 1.5 s, so the second wait outlasts it and the
    // system goes.
    wait(0.8);
    EXPECT_EQ(system->countParticles(), 15u);
    wait(0.8);
    EXPECT_EQ(system.get(), nullptr);
    EXPECT_EQ(randomGenerator(), gameGenerator);
}

TEST_F(ParticleSystemTest, StopsAndRestartsAfterItWasTakenOutOfTheScene) {
    // Held by a `Ptr` so that it outlives its removal from the scene. At 60 a second and a life of
    // 0.5 s about 30 are alive, and 0.25 s after the stop half of them remain.
    const Ptr<ParticleSystem> system = addSystem({{"rate", {60}}, {"life", {0.5}}});
    wait(2);
    system->stopSystem();
    wait(0.25);
    EXPECT_NEAR(system->countParticles(), 15, 1);

    system->removeFromParent();
    add(system.get())->resetSystem();
    // Ten steps of a sixtieth of a second emit ten particles. A count of exactly 10 also shows
    // that those from before the reset are gone.
    step(10);
    EXPECT_EQ(system->countParticles(), 10u);
}

TEST_F(ParticleSystemTest, ParticleFliesFallsGrowsAndFades) {
    addSystem({{"burst", {1}},
               {"life", {2}},
               {"angle", {90}},
               {"speed", {100}},
               {"gravity", {0, -200}},
               {"endSize", {50}},
               {"fadeOut", {1}}},
              "<key>colors</key><array><string>#FF0000</string></array>");
    // About one second of flight: up 100 and down 200 / 2 = 100, so it is back at its start.
    // Halfway through its life the size is midway between 10 and 50, and the red has faded to half
    // over black.
    step(61);
    capture();
    EXPECT_TRUE(isNear(paintedBox().center(), {400, 300}, 3));
    EXPECT_NEAR(paintedBox().size.width, 30, 1);
    EXPECT_TRUE(isNear(at(400, 300), {128, 0, 0}));
}

TEST_F(ParticleSystemTest, ParticlesStayBehindUnlessTheyFollow) {
    for (bool follow : {false, true}) {
        ParticleSystem* system =
            addSystem({{"burst", {1}}}, follow ? "<key>follow</key><true/>" : "");
        step();
        // The particle was born at (300, 400) in the step before, so moving the system now tells
        // the two kinds apart.
        system->setPosition(100, 100);
        capture();
        EXPECT_EQ(paintedBox().center(), follow ? Vec2(100, 100) : Vec2(300, 400));
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, AdditiveParticlesAddLight) {
    add(LayerColor::create(BLUE));
    addSystem({{"burst", {2}}},
              "<key>additive</key><true/><key>colors</key><array><string>#600000</string></array>");
    step();
    capture();
    // Two particles of red 0x60 = 96 on one spot add up to 192, and the blue beneath stays whole.
    EXPECT_TRUE(isNear(at(300, 400), {192, 0, 255}));
}

TEST_F(ParticleSystemTest, BadFileGivesNullAndOneErrorLine) {
    EXPECT_EQ(addSystem({}, "<key>colors</key><array><string>red</string></array>"), nullptr);
    writeAsset("bare.plist", "<plist><dict/></plist>");
    EXPECT_EQ(ParticleSystem::create("bare.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("none.plist"), nullptr);
    EXPECT_EQ(takeErrors().size(), 3u);
}

}  // namespace
