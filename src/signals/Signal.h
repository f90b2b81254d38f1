#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "signals/ISignal.h"

/// The event primitive: `closeSignal.add({this, &Garage::onClose})`. A listener may add and remove
/// listeners, dispatch again, or destroy the signal. Listeners whose object is gone drop out.
template <class... Args>
class Signal final : public ISignal<Args...> {
public:
    using Listener = Callback<Args...>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() override { removeAll(); }

    bool enabled() const override { return isEnabled; }
    void setEnabled(bool enabled) override { isEnabled = enabled; }
    std::vector<std::type_index> valueTypes() const override { return {typeid(Args)...}; }

    /// Slots that were emptied by a running dispatch count until it ends.
    std::size_t numListeners() const override {
        if (!list) return 0;
        list->closeUp();
        return list->slots.size();
    }

    void add(Listener listener) override { insert(std::move(listener), false); }
    void addOnce(Listener listener) override { insert(std::move(listener), true); }
    bool has(const Listener& listener) const override { return find(listener) != nullptr; }

    void remove(const Listener& listener) override {
        if (Slot* slot = find(listener)) slot->listener = nullptr;
    }

    /// Removes every listener bound to the object, lambdas included.
    void removeAllOf(const Trackable* owner) {
        if (!list) return;
        for (Slot& slot : list->slots) {
            if (slot.listener.isBoundTo(owner)) slot.listener = nullptr;
        }
    }

    void removeAll() override {
        if (const auto old = std::exchange(list, nullptr)) old->slots.clear();
    }

    void dispatch(Args... args) override {
        if (!isEnabled || !list) return;
        const Walk walk(list);
        auto& slots = walk.list->slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const Listener listener = slots[i].listener;
            if (slots[i].once) slots[i].listener = nullptr;
            listener(args...);
        }
    }

    /// Dispatches without data: listeners that take arguments get default values.
    void notify() override {
        if constexpr ((std::is_default_constructible_v<Args> && ...)) {
            dispatch(Args{}...);
        } else {
            throw std::logic_error("This signal cannot be sent without its data");
        }
    }

private:
    struct Slot {
        Listener listener;
        bool once = false;
    };

    struct List {
        std::vector<Slot> slots;
        int consistencyLock = 0;  // running dispatches

        void closeUp() {
            if (consistencyLock > 0) return;
            std::erase_if(slots, [](const Slot& slot) { return !slot.listener; });
        }
    };

    /// Holds the list, and every slot in its place, for the length of a dispatch.
    struct Walk {
        explicit Walk(std::shared_ptr<List> l) : list(std::move(l)) { ++list->consistencyLock; }
        ~Walk() {
            --list->consistencyLock;
            list->closeUp();
        }
        std::shared_ptr<List> list;
    };

    Slot* find(const Listener& listener) const {
        if (!list || !listener) return nullptr;
        for (Slot& slot : list->slots) {
            if (slot.listener == listener) return &slot;
        }
        return nullptr;
    }

    void insert(Listener listener, bool once) {
        if (Slot* slot = find(listener)) {
            slot->once = once;
        } else if (listener) {
            if (!list) list = std::make_shared<List>();
            list->closeUp();
            list->slots.push_back({std::move(listener), once});
        }
    }

    std::shared_ptr<List> list;
    bool isEnabled = true;
};
