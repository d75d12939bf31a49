// What the trials share: their size and seed, dice, and the values that a host may pass.
//
//   VEYRA_TRIAL_SCALE=10 VEYRA_TRIAL_SEED=7 scripts/test x64 trials
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Variant.h"

namespace veyra {

// A number of rounds, times the scale.
int Scaled(int rounds);

// The 99 that have a name.
const std::vector<int>& AllKinds();

// A picture of two colours, the upper of which is the usual mask colour.
Variant MakePicture(Size size);

// The same throws for the same seed and round.
class Dice {
public:
    explicit Dice(int round);

    int Below(std::int64_t limit) { return static_cast<int>(m_Engine() % limit); }
    int Between(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }
    bool OneIn(int chances) { return Below(chances) == 0; }
    template <class Range>
    auto& Pick(Range& choices) {
        return choices[Below(std::ssize(choices))];
    }

    // Mostly ordinary, sometimes absurd. No text is the path of a file outside the current folder.
    int Number();
    std::wstring Text();
    // Of any type; an object is a picture, a font or Nothing.
    Variant Value();

private:
    Variant OddValue();

    std::mt19937 m_Engine;
};

}  // namespace veyra
