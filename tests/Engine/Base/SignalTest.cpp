/*
 * Checks which handlers of a Signal run when connections, owners or the signal itself change
 * during the call, how repeated connections are told apart, and that a Callback survives its own
 * replacement.
 */
#include "Engine/Base/Signal.h"

#include "Support/TestMain.h"

#include <gtest/gtest.h>

namespace fizz {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Tick() { ++ticks; }

    int total = 0;
    int ticks = 0;
};

TEST(Signal, FiresOverASnapshotWhateverItsHandlersDo)
{
    Object owner;
    Object leaver;
    auto doomed = std::make_unique<Object>();
    auto signal = std::make_unique<Signal<>>();
    std::string heard;
    // The first handler removes the others and destroys the signal in the middle of firing. "b"
    // and "c" still run from the snapshot, "late" is not in it, and "gone" is skipped because its
    // owner no longer exists.
    signal->Connect(&owner, [&] {
        heard += "a";
        signal->Connect(&owner, [&] { heard += "late"; });
        signal->Disconnect(&leaver);
        signal->Clear();
        signal.reset();
        doomed.reset();
    });
    signal->Connect(&leaver, [&] { heard += "b"; });
    signal->Connect(doomed.get(), [&] { heard += "gone"; });
    signal->Connect(&owner, [&] { heard += "c"; });

    (*signal)();
    EXPECT_EQ(heard, "abc");
}

TEST(Signal, KnowsAConnectionByOwnerAndFunction)
{
    Counter first;
    Counter second;
    Signal<int> signal;
    int lambdaCalls = 0;
    // Three rounds leave one connection each for the member function and the lambda. So the first
    // total is 5 from one call, and the lambda counts 2 for two firings.
    for (int i = 0; i < 3; ++i) {
        signal.ConnectOnce(&first, &Counter::Add);
        signal.ConnectOnce(&first, [&] { ++lambdaCalls; });
    }
    signal.Connect(&first, &Counter::Tick);
    signal.Connect(&second, &Counter::Add);
    signal(5);
    signal.Disconnect(&first, &Counter::Add);
    signal(2);

    EXPECT_EQ(first.total, 5);
    EXPECT_EQ(first.ticks, 2);
    EXPECT_EQ(second.total, 7);
    EXPECT_EQ(lambdaCalls, 2);
}

TEST(Signal, AThrowingHandlerIsLoggedAndTheRestRun)
{
    Counter counter;
    Signal<> signal;
    signal.Connect(&counter, [] { Ref<Counter>()->Tick(); });
    signal.Connect(&counter, &Counter::Tick);
    test::ExpectError("empty Ref in Counter");
    signal();
    EXPECT_EQ(counter.ticks, 1);
}

TEST(Callback, MayBeReplacedWhileItRuns)
{
    Callback<> callback;
    std::string heard;
    // The captured string is too long to sit inside the object, so reading it after the reset
    // would show if the running function had been destroyed. The second call finds the callback
    // empty and does nothing.
    callback = [&, words = std::string(100, 'x')] {
        callback = nullptr;
        heard = words;
    };
    callback();
    callback();
    EXPECT_EQ(heard.size(), 100u);
}

} // namespace
} // namespace fizz
