#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Identifies a listener that was added as a plain callable, so that exactly it can be removed.
struct ListenerToken {
    std::uint64_t id = 0;
    explicit operator bool() const noexcept { return id != 0; }
    friend bool operator==(ListenerToken, ListenerToken) = default;
};

// A multicast notification. Listeners are called synchronously, in the order they were added, over
// a snapshot taken when the call starts: a listener may add, remove or destroy during the call and
// the current call still reaches everyone it started with. A member-function listener whose object
// is gone is skipped.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    ListenerToken add(Handler handler) {
        Listener listener{std::move(handler), {}, {}};
        listener.key.token = ++lastToken_;
        mutableListeners().push_back(std::move(listener));
        return ListenerToken{lastToken_};
    }

    template <class C>
    void add(C& object, void (C::*method)(Args...)) {
        Listener listener{[&object, method](Args... args) { (object.*method)(args...); }, {}, {}};
        listener.key = memberKey(object, method);
        if constexpr (std::is_base_of_v<Object, C>) {
            listener.owner = static_cast<const Object&>(object).liveness();
        }
        mutableListeners().push_back(std::move(listener));
    }

    // Removes the most recently added matching listener, as callers remove what they added.
    void remove(ListenerToken token) { removeKey(Key{token.id, nullptr, {}}); }

    template <class C>
    void remove(C& object, void (C::*method)(Args...)) {
        removeKey(memberKey(object, method));
    }

    template <class C>
    bool contains(C& object, void (C::*method)(Args...)) const {
        const Key key = memberKey(object, method);
        return std::any_of(listeners_->begin(), listeners_->end(),
                           [&](const Listener& l) { return l.key == key; });
    }

    void clear() { listeners_ = std::make_shared<std::vector<Listener>>(); }
    std::size_t count() const noexcept { return listeners_->size(); }
    bool empty() const noexcept { return listeners_->empty(); }

    void operator()(Args... args) const { invoke(args...); }

    void invoke(Args... args) const {
        // Holding the list keeps it unchanged: changes during the call copy it first.
        const std::shared_ptr<const std::vector<Listener>> snapshot = listeners_;
        for (const Listener& listener : *snapshot) {
            if (listener.owner && !listener.owner->target) {
                continue;
            }
            listener.handler(args...);
        }
    }

private:
    struct Key {
        std::uint64_t token = 0;
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Listener {
        Handler handler;
        Key key;
        std::shared_ptr<detail::Liveness> owner;
    };

    template <class C>
    static Key memberKey(C& object, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Key::method));
        Key key;
        key.object = &object;
        std::memcpy(key.method.data(), &method, sizeof(method));
        return key;
    }

    void removeKey(const Key& key) {
        auto found = std::find_if(listeners_->rbegin(), listeners_->rend(),
                                  [&](const Listener& l) { return l.key == key; });
        if (found != listeners_->rend()) {
            const auto index = std::distance(listeners_->begin(), std::next(found).base());
            auto& list = mutableListeners();
            list.erase(list.begin() + index);
        }
    }

    std::vector<Listener>& mutableListeners() {
        if (listeners_.use_count() > 1) {
            listeners_ = std::make_shared<std::vector<Listener>>(*listeners_);
        }
        return *listeners_;
    }

    std::shared_ptr<std::vector<Listener>> listeners_ = std::make_shared<std::vector<Listener>>();
    std::uint64_t lastToken_ = 0;
};

}  // namespace engine
