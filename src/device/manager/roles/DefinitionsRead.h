#pragma once

/** How far the read of every block definition has come, for the notice that counts it.
    The device manager implements it; message thread. */
class DefinitionsRead
{
public:
    virtual ~DefinitionsRead() = default;

    /** The steps done and to do; false while no read runs. */
    virtual bool GetDefinitionsProgress (int& done, int& total) const = 0;
};
