#pragma once

#include <functional>
#include <optional>

namespace fizz::test {

// Runs `work` in a process of its own, which is killed on the spot as its main thread is about to make its `count`-th
// call to the system that may change a file: a write, a sync, a new name, a removal, an opening. The file system is
// then left as a kill or a power cut at that very moment would leave it (but for what the system had not synced).
// Whether the work ended before that call, however it ended; none when the process cannot be watched here, which
// takes tracing.
std::optional<bool> EndsBeforeCall(int count, const std::function<void()>& work);

} // namespace fizz::test
