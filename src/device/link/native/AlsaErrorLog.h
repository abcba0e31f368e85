#pragma once

/** Sends libasound's error reports to the application log instead of stderr, each
    distinct line once: without a sequencer every port refresh (once a second) would
    print the same line again. The handler is process-wide; any thread. */
class AlsaErrorLog
{
public:
    /** Points libasound's error handler here. Only the first call in the process does
        so, and only it returns true. */
    static bool Install();

    /** libasound's handler is the one Install set. */
    static bool IsInstalled();

    AlsaErrorLog() = delete;
};
