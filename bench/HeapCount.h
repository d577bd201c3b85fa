// Counts the heap's use by taking the place of malloc and its kin, which operator new and every
// library go through.
#pragma once

// How many blocks the calling thread has asked for so far.
long allocationCount();

long allocationsIn(auto&& work) {
    const long before = allocationCount();
    work();
    return allocationCount() - before;
}
