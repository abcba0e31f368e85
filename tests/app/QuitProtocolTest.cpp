/*
 * Checks when QuitProtocol calls its quit callback, using a fake window that can ask for a restore
 * first or refuse to quit. A request goes through BeginQuit: on false it carries on to PrepareQuit
 * and the quit, on true it stays pending until the test calls the stored done.
 */
#include "app/QuitProtocol.h"

#include <gtest/gtest.h>

namespace
{
struct FakeWindow final : QuitProtocol::Window
{
    bool restoreNeeded = false, refuse = false;
    int begins = 0, prepares = 0;
    std::function<void()> done;

    bool BeginQuit (std::function<void()> d) override
    {
        ++begins;
        if (! restoreNeeded)
            return false;
        // Asks for a restore once only: in the refused case the second request gets false here and
        // goes straight on to PrepareQuit, so begins reaches 2 without another done.
        restoreNeeded = false;
        done = std::move (d);
        return true;
    }
    bool PrepareQuit() override
    {
        ++prepares;
        return ! refuse;
    }
};
} // namespace

TEST (QuitProtocol, OneRequestQuitsWhenNothingToRestore)
{
    int quits = 0;
    QuitProtocol q ([&] { ++quits; });
    FakeWindow w;
    q.Request (&w);
    EXPECT_EQ (quits, 1);
    EXPECT_EQ (w.prepares, 1);
}

TEST (QuitProtocol, WithoutWindowQuitsAtOnce)
{
    int quits = 0;
    QuitProtocol q ([&] { ++quits; });
    q.Request (nullptr);
    EXPECT_EQ (quits, 1);
}

TEST (QuitProtocol, WaitsForRestoreAndIgnoresRequestsMeanwhile)
{
    int quits = 0;
    QuitProtocol q ([&] { ++quits; });
    FakeWindow w;
    w.restoreNeeded = true;
    q.Request (&w);
    EXPECT_TRUE (q.IsPending());
    q.Request (&w);
    q.Request (&w);
    EXPECT_EQ (w.begins, 1);
    EXPECT_EQ (w.prepares, 0);

    w.done();
    EXPECT_EQ (quits, 1);
    EXPECT_EQ (w.begins, 1); // the capture tool is not asked again
    EXPECT_FALSE (q.IsPending());
}

TEST (QuitProtocol, RefusedQuitAsksRestoreAgainNextTime)
{
    int quits = 0;
    QuitProtocol q ([&] { ++quits; });
    FakeWindow w;
    w.restoreNeeded = true;
    w.refuse = true;
    q.Request (&w);
    w.done();
    EXPECT_EQ (quits, 0);
    EXPECT_EQ (w.prepares, 1);

    w.refuse = false;
    q.Request (&w);
    EXPECT_EQ (w.begins, 2);
    EXPECT_EQ (quits, 1);
}

TEST (QuitProtocol, RestoreFinishingAfterAppIsGoneDoesNothing)
{
    FakeWindow w;
    w.restoreNeeded = true;
    int quits = 0;
    {
        // The inner scope destroys the protocol while the window still holds done, so the late
        // call must neither quit nor use the destroyed object.
        QuitProtocol q ([&] { ++quits; });
        q.Request (&w);
    }
    w.done();
    EXPECT_EQ (quits, 0);
}
