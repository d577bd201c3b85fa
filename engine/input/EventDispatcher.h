// Named events, delivered synchronously. A listener may add and remove listeners, itself included,
// while an event is delivered; one that is added hears only later events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Event {
    std::string_view name;
    const void* data = nullptr;  // valid only during the delivery

    // The sender and the listeners of a name agree on its data's type.
    template <class T>
    const T* dataAs() const {
        return static_cast<const T*>(data);
    }
};

class EventDispatcher {
public:
    using Callback = std::function<void(const Event&)>;
    enum class ListenerId : unsigned {};

    ListenerId listen(std::string name, Callback callback);
    void remove(ListenerId id);
    void dispatch(std::string_view name, const void* data = nullptr);

private:
    struct Registration {
        ListenerId id;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Registration>> registrations_;
    unsigned lastId_ = 0;
};

EventDispatcher& events();

}  // namespace engine
