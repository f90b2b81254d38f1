/*
 * Pins down what a Signal promises while its list changes, above all when a listener changes it in
 * the middle of a dispatch. Listeners append to the text of a Recorder, so one string shows both
 * who was called and in what order. The later tests turn to lifetime: listeners bound to an object
 * end with it or with its cancelled callbacks.
 */
#include "signals/Signal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Recorder : Trackable {
    std::string calls;
    void a() { calls += 'a'; }
    void b() { calls += 'b'; }
    void number(int n) { calls += std::to_string(n); }
};

TEST(Signal, AListenerStandsInOneSlotAndKeepsItsPlace) {
    Recorder r;
    Signal<int> signal;
    signal.addOnce({&r, &Recorder::a});
    signal.add({&r, &Recorder::number});
    signal.add({&r, &Recorder::b});
    signal.add({&r, &Recorder::a});
    signal.addOnce({&r, &Recorder::b});
    EXPECT_EQ(signal.numListeners(), 3u);

    signal.setEnabled(false);
    signal.dispatch(0);
    signal.setEnabled(true);
    signal.dispatch(1);
    signal.dispatch(2);
    signal.remove({&r, &Recorder::a});
    signal.dispatch(3);
    // The second add() of a made it permanent in its first place, and addOnce() made b a single
    // call. So 1 gives "a1b", 2 gives "a2" and 3, after a is removed, gives "3".
    EXPECT_EQ(r.calls, "a1ba23");
}

TEST(Signal, ListenersMayChangeTheListAndDispatchAgain) {
    Recorder r;
    Signal<> signal;
    // A single-call listener must leave the list before it runs, or this notify() would call it
    // again without end. The inner notify() calls b, and the outer one then reaches b too but no
    // longer a: "bb".
    signal.addOnce([&] {
        signal.remove({&r, &Recorder::a});
        signal.add({&r, &Recorder::b});
        signal.notify();
    });
    signal.add({&r, &Recorder::a});
    signal.notify();
    EXPECT_EQ(r.calls, "bb");
    EXPECT_EQ(signal.numListeners(), 1u);
}

TEST(Signal, RemovingAllOrDestroyingTheSignalEndsTheDispatch) {
    for (bool destroy : {false, true}) {
        Recorder r;
        auto signal = std::make_unique<Signal<>>();
        // The lambda belongs to the signal that it clears or destroys, so notify() must get by
        // without the signal once this returns.
        signal->add([&] { destroy ? signal.reset() : signal->removeAll(); });
        signal->add({&r, &Recorder::a});
        signal->notify();
        EXPECT_EQ(r.calls, "");
    }
}

TEST(Signal, AListenerOutlivesItsOwnCallAndIsNeverCalledOnceGone) {
    Signal<> signal;
    auto r = std::make_shared<Recorder>();
    const std::weak_ptr<Recorder> watch = r;
    int calls = 0;
    signal.add({r.get(), [&] {
                    r.reset();
                    // The last outside reference is gone, yet the object must live until its call
                    // returns.
                    EXPECT_FALSE(watch.expired());
                    ++calls;
                }});
    signal.notify();
    signal.notify();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.numListeners(), 0u);
}

TEST(Signal, RemovingAllOfAnObjectTakesItsLambdasTooAndSparesTheOthers) {
    Recorder r, other;
    Signal<> signal;
    // Being first, it removes both listeners of r before their turn. It names no object itself, so
    // it stays, as does b of the other.
    signal.add([&] {
        other.calls += 'f';
        signal.removeAllOf(&r);
    });
    signal.add({&r, [&r] { r.calls += 'x'; }});
    signal.add({&r, &Recorder::a});
    signal.add({&other, &Recorder::b});
    signal.notify();
    EXPECT_EQ(r.calls, "");
    EXPECT_EQ(other.calls, "fb");
    EXPECT_FALSE(signal.has({&r, &Recorder::a}));
    EXPECT_TRUE(signal.has({&other, &Recorder::b}));
    EXPECT_EQ(signal.numListeners(), 2u);
}

TEST(Signal, AnObjectThatCancelledItsCallbacksCanListenAgain) {
    Recorder r;
    Signal<> signal;
    signal.add({&r, &Recorder::a});
    signal.add({&r, &Recorder::b});
    r.cancelCallbacks();
    // The cancelled entry for b must neither block this one nor come back to life, which would
    // give "bb".
    signal.add({&r, &Recorder::b});
    signal.notify();
    EXPECT_EQ(r.calls, "b");
}

}  // namespace
