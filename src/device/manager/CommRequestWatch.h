#pragma once

class Vort3ComponentComm;

/** Told when a comm with no request out queues one. The tick hands replies only to the
    panels that show or are known to wait for one: this is how it learns that a hidden
    one may wait now, without asking every hidden panel from time to time. A watch adds
    itself and leaves before it goes; message thread. */
class CommRequestWatch
{
public:
    virtual ~CommRequestWatch() = default;
    virtual void OnFirstRequest (Vort3ComponentComm& comm) = 0;

    static void Add (CommRequestWatch& watch);
    static void Remove (CommRequestWatch& watch);
    /** Tells each watch added, in the order they came. */
    static void TellAll (Vort3ComponentComm& comm);
};
