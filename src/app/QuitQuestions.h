#pragma once

#include <functional>
#include <vector>

/** The questions asked before the editor quits for an update, one after the other: each
    may ask the user, and the first "no" ends the round. Message thread. */
class QuitQuestions
{
public:
    using Answer = std::function<void (bool go)>;
    /** Asks, answering through the Answer later, and returns true; or returns false at
        once when it has nothing to ask. */
    using Question = std::function<bool (Answer)>;

    /** `done` is told true once every question was passed or answered yes, false at the
        first no. */
    static void Ask (std::vector<Question> questions, Answer done);
};
