#pragma once

#include <memory>
#include <utility>

namespace t3k
{
/** Drops answers that arrive after their receiver was destroyed or started over. A member of
    that receiver, never copied; wrap, reset and the wrapped calls all run on the message
    thread. */
class AsyncScope
{
public:
    AsyncScope() = default;
    AsyncScope (const AsyncScope&) = delete;
    AsyncScope& operator= (const AsyncScope&) = delete;

    /** A callable that passes its arguments on to f while this scope lives and has not been
        reset since; afterwards it does nothing. Its copies share that fate. */
    template <typename F>
    auto wrap (F f) const
    {
        return [weak = std::weak_ptr<int> (m_token), f = std::move (f)] (auto&&... args) mutable {
            // Only the test holds the token: f may reset or destroy the scope.
            if (weak.lock() == nullptr)
                return;
            f (std::forward<decltype (args)> (args)...);
        };
    }

    /** Every callable wrapped so far becomes inert. */
    void reset() { m_token = std::make_shared<int> (0); }

private:
    std::shared_ptr<int> m_token = std::make_shared<int> (0);
};
} // namespace t3k
