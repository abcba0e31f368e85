#include "editor/UndoManagerClient.h"

#include <gtest/gtest.h>

namespace
{
struct SizedAction final : juce::UndoableAction
{
    explicit SizedAction (int units) : m_units (units) {}
    bool perform() override { return true; }
    bool undo() override { return true; }
    int getSizeInUnits() override { return m_units; }
    int m_units;
};

struct Client final : UndoManagerClient
{
};

int UndoSteps (juce::UndoManager& undo)
{
    int steps = 0;
    while (undo.undo())
        ++steps;
    return steps;
}

int StepsKeptAfter (int transactions, int unitsEach)
{
    Client client;
    auto& undo = client.GetUndoManager();
    for (int i = 0; i < transactions; ++i)
    {
        undo.beginNewTransaction();
        undo.perform (new SizedAction (unitsEach));
    }
    return UndoSteps (undo);
}
} // namespace

TEST (UndoManagerClient, KeepsThirtyThousandUnitsButNeverFewerThanThirtyTransactions)
{
    struct Case
    {
        int transactions, unitsEach, kept;
    };
    const Case cases[] = {
        { 40, 1, 40 },       // far below the unit limit: all kept
        { 40, 750, 40 },     // exactly 30000 units: all kept
        { 40, 1000, 30 },    // 40000 units: the oldest go until 30000
        { 40, 100000, 30 },  // each over the limit alone: the kept count holds
        { 60, 500, 60 },     // 30000 again with more transactions
    };
    for (const auto& c : cases)
        EXPECT_EQ (StepsKeptAfter (c.transactions, c.unitsEach), c.kept)
            << c.transactions << " transactions of " << c.unitsEach << " units";
}
