#pragma once
// A command stopped by force at a chosen step: a child process runs it and is killed (SIGKILL)
// just before its n-th step on the files a test watches, where a step is a rename or a deletion.
// The renames and deletions of the whole test program pass through a counter that does nothing
// until a child arms it, so the kill lands exactly on the step, whatever the machine's speed.
#include <functional>
#include <string>

namespace rasolt::test {

// Runs `corpo` in a child process killed before its `passo`-th step (from 1) on a path that
// `osservato` picks. True when the child was killed there; false when it ended first, having
// fewer steps than that.
bool EseguiFinoAlPasso(const std::function<bool(const std::string& percorso)>& osservato, int passo,
                       const std::function<void()>& corpo);

}  // namespace rasolt::test
