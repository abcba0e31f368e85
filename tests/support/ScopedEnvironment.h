#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/** Sets (or, with nullptr, removes) one environment variable for the object's length
    and puts back what was there. */
class ScopedEnvironment
{
public:
    ScopedEnvironment (const char* name, const char* value) : m_name (name)
    {
        if (const char* old = std::getenv (name))
            m_previous = old;
        if (value != nullptr)
            setenv (name, value, 1);
        else
            unsetenv (name);
    }
    ~ScopedEnvironment()
    {
        if (m_previous)
            setenv (m_name.c_str(), m_previous->c_str(), 1);
        else
            unsetenv (m_name.c_str());
    }

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};
