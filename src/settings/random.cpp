/*
 * Keeps one engine shared by every caller. Rnd scales its 32-bit output into [0, 1), and
 * RandomBetween scales Rnd. SeedRandom and ScopedRandomSeed switch to a fixed seed, which
 * Randomize then leaves alone.
 */
#include "settings/random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& engine()
{
    static std::mt19937 generator(5489u);
    return generator;
}

// Set by SeedRandom: code that seeds afresh before each draw must stay
// repeatable under a fixed seed.
bool fixedSeed = false;
}  // namespace

double Rnd()
{
    // 32 random bits over 2^32 never reaches 1.
    return double(engine()()) / 4294967296.0;
}

void Randomize()
{
    if (fixedSeed)
        return;
    engine().seed(uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()
                           ^ std::chrono::system_clock::now().time_since_epoch().count()));
}

void SeedRandom(uint32_t seed)
{
    fixedSeed = true;
    engine().seed(seed);
}

int RandomBetween(int low, int high)
{
    // Example: low 1 and high 6 give 1 + int(Rnd() * 6), so 1 to 6.
    return low + int(Rnd() * double(high - low + 1));
}

uint32_t FreshSeed()
{
    std::random_device entropy;
    return entropy() ^ uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

struct ScopedRandomSeed::Saved {
    std::mt19937 generator;
    bool fixed;
};

// The engine's whole state and the mode are copied before reseeding, so the destructor returns to
// the same point of the old sequence.
ScopedRandomSeed::ScopedRandomSeed(uint32_t seed)
    : mSaved(std::make_unique<Saved>(Saved{engine(), fixedSeed}))
{
    SeedRandom(seed);
}

ScopedRandomSeed::~ScopedRandomSeed()
{
    engine() = mSaved->generator;
    fixedSeed = mSaved->fixed;
}
