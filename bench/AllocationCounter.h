#pragma once
#include <cstdint>

// Heap allocations made so far by this program: every operator new and every malloc (Box2D allocates
// with malloc). Benchmarks read it before and after the measured part.
uint64_t HeapAllocations();
