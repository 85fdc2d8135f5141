// UIEvent.h -- a widget's list of handlers, called in the order they were added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

// Handlers added or removed while the event is being invoked take effect from the next Invoke:
// Invoke calls the list as it stood when it began.
template <class... Args>
class UIEvent {
public:
    using Handler = std::function<void(Args...)>;

    void AddListener(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void RemoveAllListeners() { handlers_.clear(); }
    int GetListenerCount() const { return static_cast<int>(handlers_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot) h(args...);
    }

private:
    std::vector<Handler> handlers_;
};
