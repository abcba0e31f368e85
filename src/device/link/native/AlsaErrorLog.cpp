#include "device/link/native/AlsaErrorLog.h"

#include "core/Utf8Text.h"

#include <juce_core/juce_core.h>

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace
{
// A setup whose messages never repeat exactly must not fill the log either.
constexpr size_t kMaxDistinctLines = 256;

struct SeenLines
{
    std::mutex lock;
    std::set<std::string> lines;
};

SeenLines& Seen()
{
    // Never deleted: libasound may report while static objects are being destroyed.
    static auto* seen = new SeenLines();
    return *seen;
}

bool FirstTime (const std::string& line)
{
    auto& seen = Seen();
    const std::lock_guard<std::mutex> held (seen.lock);
    return seen.lines.size() < kMaxDistinctLines && seen.lines.insert (line).second;
}

__attribute__ ((format (printf, 5, 6)))
void WriteToLog (const char* file, int line, const char* function, int err, const char* format, ...)
{
    char text[1024] = {};
    va_list args;
    va_start (args, format);
    std::vsnprintf (text, sizeof (text), format, args);
    va_end (args);

    // The same shape as libasound's own handler prints.
    std::string message = std::string ("ALSA lib ") + (file != nullptr ? file : "?") + ":" + std::to_string (line)
                        + ":(" + (function != nullptr ? function : "?") + ") " + text;
    if (err != 0)
        message += std::string (": ") + snd_strerror (err);

    if (FirstTime (message))
        juce::Logger::writeToLog (TextOfField (message.data(), message.size()));
}
} // namespace

bool AlsaErrorLog::Install()
{
    static std::once_flag once;
    bool installed = false;
    std::call_once (once, [&installed] { installed = snd_lib_error_set_handler (&WriteToLog) == 0; });
    return installed;
}

bool AlsaErrorLog::IsInstalled()
{
    return snd_lib_error == &WriteToLog;
}
