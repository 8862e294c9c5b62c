#pragma once

#include <random>
#include <string>

/// The moments at which a process can be killed.
enum class Aim {
    AsAFileIsOpened,
    HalfwayThroughAWrite,
    AfterAWrite,
    AsAFileIsRenamed,
    SoonAfter,  ///< A random moment of the next two milliseconds, which is what a save takes.
    Anywhere,   ///< The same, but meant for a step that saves nothing.
};
constexpr int AIM_COUNT = 6;

/// Has the kernel send this process SIGKILL at that moment of its dealings with the folder, which
/// will include a file of at least `fileSize` bytes. The code that saves knows nothing of it.
void arrangeDeath(Aim aim, const std::string& folder, size_t fileSize, std::mt19937& random);
