#pragma once

// The one process-wide random source. Rnd() gives a uniform value in
// [0, 1). The program seeds it from the clock where it draws worksheets;
// tests give it a fixed seed.

#include <cstdint>

double Rnd();
// Seeds from the clock (Randomize).
void Randomize();
// Test hook: a fixed, repeatable sequence. From then on Randomize() keeps
// the sequence instead of seeding from the clock.
void SeedRandom(uint32_t seed);
// A whole number in [low, high], both ends included.
int RandomBetween(int low, int high);
