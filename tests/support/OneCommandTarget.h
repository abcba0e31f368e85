/*
 * Ends a command chain in a test: a command manager can learn the one command here, and the IDs it
 * then performs stay in a list for the test to read.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** A command target with one command, which records each time it is performed. */
struct OneCommandTarget final : juce::ApplicationCommandTarget
{
    OneCommandTarget (juce::CommandID id, const juce::String& name, const juce::String& category)
        : command (id), name (name), category (category)
    {
    }

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& ids) override { ids.add (command); }
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        info.setInfo (name, {}, category, 0);
        info.commandID = id;
    }
    bool perform (const InvocationInfo& info) override
    {
        /* Kept as it arrived, without comparing it with `command`; returning true tells the caller
           that the command was handled. */
        performed.push_back (info.commandID);
        return true;
    }

    const juce::CommandID command;
    const juce::String name, category;
    std::vector<int> performed;
};
