#pragma once

#include <cstdint>
#include <random>
#include <string>

/// Damages files in the ways of disks, downloads and hands. A seed always gives the same damage.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : _random(seed) {}

    /// One to three faults. Checksums are often put right afterwards, so that the damage reaches
    /// what lies behind them.
    std::string mutate(std::string bytes);

private:
    size_t below(size_t limit) { return _random() % limit; }
    size_t placeIn(const std::string& bytes);
    void damageBytes(std::string& bytes);
    void damageText(std::string& text);

    std::mt19937 _random;
};
