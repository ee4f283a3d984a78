#pragma once
// Event<Args...>: the managers' announcements (a day phase changed, the stock
// changed...). Subscribers are called in subscription order. A subscriber that
// is removed during a raise is not called afterwards; one added during a raise
// is called from the next raise on. Subscribing returns a Subscription token
// that unsubscribes when it is destroyed, so a component that keeps its token
// as a member can never be called after it is gone.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : mCancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : mCancel(std::exchange(other.mCancel, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            mCancel = std::exchange(other.mCancel, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (mCancel) std::exchange(mCancel, {})();
    }
    bool Active() const { return static_cast<bool>(mCancel); }

private:
    std::function<void()> mCancel;
};

template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() : mState(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Callback callback) {
        auto slot = std::make_shared<Slot>(Slot{std::move(callback), true});
        mState->slots.push_back(slot);
        std::weak_ptr<State> weakState = mState;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakState, weakSlot] {
            auto slotPtr = weakSlot.lock();
            if (slotPtr) slotPtr->alive = false;
            if (auto state = weakState.lock()) state->Compact();
        });
    }

    void Raise(Args... args) {
        std::shared_ptr<State> keep = mState;
        const std::size_t count = keep->slots.size();
        ++keep->raising;
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Slot> slot = keep->slots[i];
            if (slot->alive) slot->callback(args...);
        }
        --keep->raising;
        keep->Compact();
    }

    std::size_t SubscriberCount() const {
        std::size_t alive = 0;
        for (const auto& slot : mState->slots) alive += slot->alive ? 1 : 0;
        return alive;
    }

private:
    struct Slot {
        Callback callback;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int raising = 0;
        // Dead slots are dropped only between raises so indices stay valid.
        void Compact() {
            if (raising > 0) return;
            std::erase_if(slots, [](const auto& slot) { return !slot->alive; });
        }
    };
    std::shared_ptr<State> mState;
};

}  // namespace engine
