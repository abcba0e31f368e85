/*
 * Keeps scripted port lists, a set of refused identifiers and logs of opened ports and sent
 * messages behind one mutex, so a test and the code it drives can use them from different threads.
 * Each opened port holds a reference back to this object, which must therefore outlive the ports.
 * An input receives deliveries between its start and its stop or destruction, while an output logs
 * a message first and then runs the optional hook.
 */
#pragma once

#include "device/link/MidiPortBackend.h"

#include <functional>
#include <mutex>
#include <set>
#include <vector>

/** Ports that exist only in the test: it sets the lists, picks identifiers that refuse
    to open, reads what was sent and delivers input to the started inputs. */
class FakePortBackend final : public MidiPortBackend
{
public:
    void SetInputs (juce::Array<MIDI_PORT_INFO> ports) { std::lock_guard<std::mutex> l (m_lock); m_inputs = ports; }
    void SetOutputs (juce::Array<MIDI_PORT_INFO> ports) { std::lock_guard<std::mutex> l (m_lock); m_outputs = ports; }
    void Refuse (const juce::String& identifier) { std::lock_guard<std::mutex> l (m_lock); m_refused.insert (identifier); }

    juce::Array<MIDI_PORT_INFO> ListInputs() override { std::lock_guard<std::mutex> l (m_lock); return m_inputs; }
    juce::Array<MIDI_PORT_INFO> ListOutputs() override { std::lock_guard<std::mutex> l (m_lock); return m_outputs; }

    std::unique_ptr<MidiInputPort> OpenInput (const juce::String& identifier, juce::MidiInputCallback& cb) override
    {
        std::lock_guard<std::mutex> l (m_lock);
        /* A refused identifier gives a null port and is not logged, so the opened lists hold
           successes only. The scripted port lists are not consulted: an identifier absent from
           them still opens. */
        if (m_refused.count (identifier) != 0)
            return nullptr;
        m_openedInputs.push_back (identifier);
        return std::make_unique<Input> (*this, cb);
    }

    std::unique_ptr<MidiOutputPort> OpenOutput (const juce::String& identifier) override
    {
        std::lock_guard<std::mutex> l (m_lock);
        if (m_refused.count (identifier) != 0)
            return nullptr;
        m_openedOutputs.push_back (identifier);
        return std::make_unique<Output> (*this, identifier);
    }

    /** Hands the message to every started input, as a MIDI thread would. */
    void Deliver (const juce::MidiMessage& m)
    {
        /* Holding the lock across the callbacks makes a Stop on another thread wait for the
           delivery to end, so no callback runs after Stop returns. The mutex is not recursive, so
           a callback must not call back into this backend on the same thread. */
        std::lock_guard<std::mutex> l (m_lock);
        for (auto* cb : m_started)
            cb->handleIncomingMidiMessage (nullptr, m);
    }

    /** Runs inside every send, outside the fake's lock, as a driver busy with the bytes. */
    void WhileSending (std::function<void()> action) { std::lock_guard<std::mutex> l (m_lock); m_whileSending = std::move (action); }

    /* The getters return copies made under the lock, so a test can walk the result while sends
       continue. */
    std::vector<juce::MidiMessage> Sent() { std::lock_guard<std::mutex> l (m_lock); return m_sent; }
    std::vector<juce::String> OpenedInputs() { std::lock_guard<std::mutex> l (m_lock); return m_openedInputs; }
    std::vector<juce::String> OpenedOutputs() { std::lock_guard<std::mutex> l (m_lock); return m_openedOutputs; }
    int StartedInputs() { std::lock_guard<std::mutex> l (m_lock); return (int) m_started.size(); }

private:
    struct Input final : MidiInputPort
    {
        Input (FakePortBackend& o, juce::MidiInputCallback& c) : owner (o), cb (c) {}
        ~Input() override { Stop(); }
        /* The set is keyed by callback address: starting twice counts once, and two inputs with
           the same callback share one entry, which a single Stop removes. */
        void Start() override { std::lock_guard<std::mutex> l (owner.m_lock); owner.m_started.insert (&cb); }
        void Stop() override { std::lock_guard<std::mutex> l (owner.m_lock); owner.m_started.erase (&cb); }
        FakePortBackend& owner;
        juce::MidiInputCallback& cb;
    };

    struct Output final : MidiOutputPort
    {
        Output (FakePortBackend& o, juce::String i) : owner (o), id (std::move (i)) {}
        void SendMessageNow (const juce::MidiMessage& m) override
        {
            /* The hook is copied under the lock and called after its release, so it may call
               Sent() or block without holding up other threads. The message is already in the log
               by then. */
            std::function<void()> whileSending;
            {
                std::lock_guard<std::mutex> l (owner.m_lock);
                owner.m_sent.push_back (m);
                whileSending = owner.m_whileSending;
            }
            if (whileSending)
                whileSending();
        }
        FakePortBackend& owner;
        juce::String id;
    };

    std::mutex m_lock;
    juce::Array<MIDI_PORT_INFO> m_inputs, m_outputs;
    std::set<juce::String> m_refused;
    std::set<juce::MidiInputCallback*> m_started;
    std::vector<juce::MidiMessage> m_sent;
    std::vector<juce::String> m_openedInputs, m_openedOutputs;
    std::function<void()> m_whileSending;
};
