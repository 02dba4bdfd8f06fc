#pragma once

// The one process-wide random source. Rnd() gives a uniform value in
// [0, 1). The program seeds it from the clock where it draws worksheets;
// tests give it a fixed seed.

#include <cstdint>
#include <memory>

double Rnd();
// Seeds from the clock (Randomize).
void Randomize();
// Test hook: a fixed, repeatable sequence. From then on Randomize() keeps
// the sequence instead of seeding from the clock.
void SeedRandom(uint32_t seed);
// A whole number in [low, high], both ends included.
int RandomBetween(int low, int high);

// A seed nobody chose: from the system's entropy and the clock.
uint32_t FreshSeed();

// For its life the random source runs the fixed sequence of seed, and
// Randomize() keeps it; afterwards the sequence and mode that were in
// force before come back. A class set draws each version under one, so a
// set is repeatable while the windows' own draws stay as they were.
class ScopedRandomSeed {
public:
    explicit ScopedRandomSeed(uint32_t seed);
    ~ScopedRandomSeed();
    ScopedRandomSeed(const ScopedRandomSeed&) = delete;
    ScopedRandomSeed& operator=(const ScopedRandomSeed&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> mSaved;
};
