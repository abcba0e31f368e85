/*
 * Walks a list of questions that may answer later; the shared Round keeps the list and position
 * alive between answers.
 */
#include "app/QuitQuestions.h"

#include <memory>

namespace
{
struct Round
{
    std::vector<QuitQuestions::Question> questions;
    QuitQuestions::Answer done;
    size_t next = 0;
};

void AskFrom (const std::shared_ptr<Round>& round)
{
    while (round->next < round->questions.size())
    {
        // The position moves on before the question is asked, so a yes resumes at the following
        // one, even if it comes during the call.
        auto& question = round->questions[round->next++];
        if (question ([round] (bool go) {
                if (go)
                    AskFrom (round);
                else if (round->done)
                    round->done (false);
            }))
            return;
    }
    if (round->done)
        round->done (true);
}
} // namespace

void QuitQuestions::Ask (std::vector<Question> questions, Answer done)
{
    auto round = std::make_shared<Round>();
    round->questions = std::move (questions);
    round->done = std::move (done);
    AskFrom (round);
}
