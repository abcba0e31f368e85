#include "model/layout/VersionControl.h"

namespace
{
    bool IsBefore (uint32_t major, uint32_t minor, uint32_t otherMajor, uint32_t otherMinor)
    {
        return major < otherMajor || (major == otherMajor && minor < otherMinor);
    }
}

bool VersionControl::AppliesTo (uint32_t major, uint32_t minor) const
{
    if ((flags & lowerGateFlag) != 0 && IsBefore (major, minor, gtetMajor, gtetMinor))
        return false;
    if ((flags & upperGateFlag) != 0 && ! IsBefore (major, minor, ltMajor, ltMinor))
        return false;
    return true;
}

void VersionControl::SetLowerGate (uint32_t major, uint32_t minor)
{
    flags |= lowerGateFlag;
    gtetMajor = major;
    gtetMinor = minor;
}

void VersionControl::SetUpperGate (uint32_t major, uint32_t minor)
{
    flags |= upperGateFlag;
    ltMajor = major;
    ltMinor = minor;
}
