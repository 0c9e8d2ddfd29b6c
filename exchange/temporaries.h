#pragma once

// Named temporary files are removed when a signal ends the run, so that an
// interrupted import leaves no copy of the bank behind. The handler may
// only touch plain memory, so the names live in fixed slots for the whole
// process; this is the one piece of state the output keeps outside its
// objects.

#include <string>

namespace temporaries {

// Removes path if a signal ends the run, until Release. Returns the slot,
// or -1 when all are taken (the name is then not guarded).
int Guard(const std::string &path);
// Gives the slot back (-1: nothing to give).
void Release(int index);

} // namespace temporaries
