#pragma once

#include <atomic>
#include <mutex>

/** The process-wide holder of one shared service class: made once on first request and
    never again after it is deleted, so a late caller gets null instead of a fresh,
    empty service. A request made from inside the class's own constructor gets null.
    Creation and deletion run on the message thread; Get is safe from any thread. */
template <typename T>
class ServiceSingleton
{
public:
    template <typename Make>
    static T* Get (Make&& make)
    {
        if (auto* existing = s_instance.load())
            return existing;

        std::lock_guard<std::recursive_mutex> lock (s_mutex);
        if (auto* existing = s_instance.load())
            return existing;
        if (s_createdOnce || s_insideCreation)
            return nullptr;
        s_createdOnce = true;
        s_insideCreation = true;
        T* made = make();
        s_instance.store (made);
        s_insideCreation = false;
        return made;
    }

    static T* Get()
    {
        return Get ([] { return new T(); });
    }

    static T* Peek() { return s_instance.load(); }

    static void Delete()
    {
        T* old = nullptr;
        {
            std::lock_guard<std::recursive_mutex> lock (s_mutex);
            old = s_instance.exchange (nullptr);
        }
        delete old;
    }

    /** Tests build several containers in one process. */
    static void AllowRecreationForTests()
    {
        std::lock_guard<std::recursive_mutex> lock (s_mutex);
        s_createdOnce = false;
    }

private:
    static inline std::recursive_mutex s_mutex;
    static inline std::atomic<T*> s_instance { nullptr };
    static inline bool s_createdOnce = false;
    static inline bool s_insideCreation = false;
};
