/*
 * Pins down how an Event treats subscribers that come and go, above all while a raise is under
 * way. The subscribers write into locals captured by reference, and the tests compare those after
 * each Raise. Tokens carry the lifetime: dropping, resetting or overwriting one ends its
 * subscription, so each is kept in a variable for as long as its calls are wanted.
 */
#include "engine/Core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Event;
using engine::Subscription;

TEST(EventTest, RaiseCallsSubscribersInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    // A token left unnamed would be destroyed at the end of the statement, and its subscription
    // with it.
    Subscription first = event.Subscribe([&](int n, const std::string& s) { calls.push_back("1:" + std::to_string(n) + s); });
    Subscription second = event.Subscribe([&](int n, const std::string& s) { calls.push_back("2:" + std::to_string(n) + s); });
    Subscription third = event.Subscribe([&](int n, const std::string& s) { calls.push_back("3:" + std::to_string(n) + s); });
    event.Raise(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"1:7x", "2:7x", "3:7x"}));
}

TEST(EventTest, ASubscriberRemovedDuringARaiseIsNotCalledAfterwards) {
    // Subscriber 1 removes the subscriber named in the case while the event
    // is being raised.
    const struct {
        const char* name;
        int removed;
        // Calls expected in the raise during which the removal happens. Subscriber 2 has not had
        // its turn yet and drops out at once, whereas 0 and 1 have already been called and are
        // missing only from the second raise.
        std::vector<int> firstRaise;
        std::vector<int> secondRaise;
    } cases[] = {
        {"a later one", 2, {0, 1, 3}, {0, 1, 3}},
        {"an earlier one", 0, {0, 1, 2, 3}, {1, 2, 3}},
        {"itself", 1, {0, 1, 2, 3}, {0, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> event;
        std::vector<int> calls;
        // Sized before subscribing, so that the lambda can reach any token by index.
        std::vector<Subscription> tokens(4);
        bool removeNow = true;
        for (int i = 0; i < 4; ++i) {
            tokens[i] = event.Subscribe([&, i] {
                calls.push_back(i);
                // The flag limits the removal to the first raise, so the second shows the settled
                // list.
                if (i == 1 && removeNow) {
                    removeNow = false;
                    tokens[c.removed].Reset();
                }
            });
        }
        event.Raise();
        EXPECT_EQ(calls, c.firstRaise);
        calls.clear();
        event.Raise();
        EXPECT_EQ(calls, c.secondRaise);
        EXPECT_EQ(event.SubscriberCount(), 3u);
    }
}

TEST(EventTest, ASubscriberAddedDuringARaiseIsCalledFromTheNextRaiseOn) {
    Event<> event;
    std::vector<std::string> calls;
    std::vector<Subscription> added;
    // Adds several per raise so that the subscriber list grows under the raise.
    Subscription adder = event.Subscribe([&] {
        calls.push_back("adder");
        // Four are added in the first raise and four in the second; from then on the list stays at
        // eight plus the adder.
        if (added.size() < 8) {
            for (int i = 0; i < 4; ++i) {
                added.push_back(event.Subscribe([&calls] { calls.push_back("added"); }));
            }
        }
    });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added", "added", "added", "added"}));
    calls.clear();
    event.Raise();
    // The adder and all eight: those added during the second raise are called for the first time
    // here.
    EXPECT_EQ(calls.size(), 9u);
}

TEST(EventTest, TheSubscriptionTokenOwnsTheSubscription) {
    Event<> event;
    int calls = 0;
    {
        Subscription scoped = event.Subscribe([&] { ++calls; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(calls, 1);

    // Moving the token keeps the subscription; assigning over a token ends the old one.
    calls = 0;
    int otherCalls = 0;
    Subscription moved = event.Subscribe([&] { ++calls; });
    Subscription target = std::move(moved);
    // If the moved-from token still held the subscription, its destruction would end the one that
    // target now owns.
    EXPECT_FALSE(moved.Active());
    event.Raise();
    EXPECT_EQ(calls, 1);
    target = event.Subscribe([&] { ++otherCalls; });
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(otherCalls, 1);
    EXPECT_EQ(event.SubscriberCount(), 1u);

    // A token may outlive its event.
    auto shortLived = std::make_unique<Event<>>();
    Subscription survivor = shortLived->Subscribe([] {});
    shortLived.reset();
    // The event is already gone, so Reset has nothing to unsubscribe from and must just leave the
    // token inactive.
    survivor.Reset();
    EXPECT_FALSE(survivor.Active());
}

}  // namespace
