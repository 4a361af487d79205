#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/callback.h"

/// A notification with any number of subscribers, called in the order they subscribed. A subscription ends with its
/// owner. Handlers may subscribe, unsubscribe and emit; one added during an emit waits for the next.
template <class... Args>
class Signal {
public:
    void Subscribe(Referable& owner, std::function<void(Args...)> handler) {
        Keep([](const Subscriber& subscriber) { return bool(subscriber.owner); });
        m_Subscribers->push_back(std::make_shared<Subscriber>(Subscriber{owner, std::move(handler)}));
    }

    template <class Owner, class Base>
    void Subscribe(Owner& owner, void (Base::*method)(Args...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Unsubscribe(const Referable& owner) {
        Keep([&](Subscriber& subscriber) {
            if (subscriber.owner == &owner) subscriber.owner = nullptr;
            return bool(subscriber.owner);
        });
    }

    void Emit(Args... args) const {
        const auto subscribers = m_Subscribers;
        if (!subscribers) return;
        for (const auto& subscriber : *subscribers) {
            if (subscriber->owner) RunCallback(*subscriber->owner, [&] { subscriber->handler(args...); });
        }
    }

private:
    struct Subscriber {
        Ref<Referable> owner;
        std::function<void(Args...)> handler;
    };
    using List = std::vector<std::shared_ptr<Subscriber>>;

    /// Changes go into a new list, so that an emit under way keeps walking the old one.
    template <class Test>
    void Keep(Test test) {
        auto kept = std::make_shared<List>();
        if (m_Subscribers) {
            for (const auto& subscriber : *m_Subscribers) {
                if (test(*subscriber)) kept->push_back(subscriber);
            }
        }
        m_Subscribers = std::move(kept);
    }

    std::shared_ptr<List> m_Subscribers;
};
