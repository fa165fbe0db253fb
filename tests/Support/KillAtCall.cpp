/*
 * Forks a child to do the work and follows it with ptrace from one system call to the next,
 * counting those in a fixed list. At the chosen one the child is killed before the kernel carries
 * the call out, so a test can raise the count step by step and cut the work short at one point
 * after another.
 */
#include "Support/KillAtCall.h"

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace fizz::test {
namespace {

// Those that a start makes to change its folder, and then some.
bool MayChangeAFile(long call)
{
    // Openings count whatever their flags, so one that only reads also moves the count on.
    static constexpr long Calls[] = {
        SYS_write,    SYS_pwrite64,  SYS_writev, SYS_pwritev, SYS_fsync,    SYS_fdatasync, SYS_ftruncate,
        SYS_truncate, SYS_fallocate, SYS_openat, SYS_rename,  SYS_renameat, SYS_renameat2, SYS_unlink,
        SYS_unlinkat, SYS_link,      SYS_linkat, SYS_mkdir,   SYS_mkdirat,  SYS_open,
    };
    return std::ranges::find(Calls, call) != std::end(Calls);
}

} // namespace

std::optional<bool> EndsBeforeCall(int count, const std::function<void()>& work)
{
    constexpr int CannotTrace = 77;
    const pid_t child = fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(CannotTrace);
        }
        // Stops the child until the parent has set its options, so no call of the work goes by
        // unseen.
        raise(SIGSTOP);
        try {
            work();
        } catch (...) {
            _exit(1);
        }
        // _exit skips the exit handlers and static destructors copied from the test process.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) {
        return std::nullopt;
    }
    // The first option adds 0x80 to the signal of a system call stop, which tells it from a real
    // SIGTRAP; the second kills the child if the parent dies.
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int seen = 0;
    int signal = 0;
    for (;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        signal = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == CannotTrace) {
                return std::nullopt;
            }
            return true;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            // The child's own signal, which it is given as it goes on.
            signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info = {};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return std::nullopt;
        }
        // A call stops the child on entry and again on return, and only entries count. With a
        // count of 3, two listed calls complete and the third never runs.
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY && MayChangeAFile(long(info.entry.nr)) && ++seen == count) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
    }
}

} // namespace fizz::test
