/*
 * Holds the fixed words that the capture texts are filled with and the list of makers offered as
 * suggestions. Each function builds its value in a function-local static on the first call, which
 * C++ runs once even when several threads arrive together, so the start-up order of other statics
 * doesn't matter. The names go out as references to that one string, the list as a copy.
 */
#include "capture/engine/CaptureNames.h"

const juce::String& CaptureDeviceName()
{
    // The string lives until the process destroys its statics, so a caller may keep the reference
    // until then.
    static const juce::String name ("Vortane III");
    return name;
}

const juce::String& CaptureUnitName()
{
    // A case-sensitive search for this shorter form also finds the full device name, but not the
    // reverse.
    static const juce::String name ("Vortane");
    return name;
}

const juce::String& CaptureUsbOutputSettingName()
{
    static const juce::String name ("USB Output 7/8 Source");
    return name;
}

juce::StringArray GetGearMakes()
{
    // Nothing here sorts the list or drops duplicates, so a new entry has to be put in its
    // alphabetical place, case ignored, by hand.
    static const juce::StringArray makes {
    "Aguilar", "Ampeg", "Amplified Nation", "AmpRX", "Analog Alien", "Ashdown", "AtlasIED", "Audio Sprockets",
    "Audix", "AxLabs", "Baggs", "Barefoot Buttons", "BBE", "Beetronics FX", "Behringer", "Benson Amps",
    "Blackstar", "BluGuitar", "Bogner", "Boss", "Bugera", "Catalinbread", "Celestion", "CIOKS", "ClearSonic",
    "D'Addario", "Danelectro", "Darkglass", "Diezel", "DigiTech", "Disaster Area Designs", "DOD", "Dr. Z",
    "DSM Humboldt Electronics", "Dunlop", "EarthQuaker Devices", "Ebow", "EBS", "Echo Fix", "Electro-Harmonix",
    "Electro-Voice", "Eminence", "Empress Effects", "ENGL Amplifiers", "Erica Synths", "Ernie Ball", "Eventide",
    "EVH", "Fender", "Fishman", "Friedman", "Fryette Amplification", "Fulltone", "Fulltone Custom Shop",
    "Gallien-Krueger", "Gamechanger Audio", "Gator", "Genalex", "Gibson", "Grace Design", "Groove Tubes",
    "Hamilton", "Hartke", "Headrush", "Hotone", "Hughes & Kettner", "Ibanez", "IK Multimedia", "IsoAcoustics",
    "ISP Technologies", "J. Rockett Audio Designs", "Jackson Audio", "JBL", "Jensen", "JHS", "JJ", "K&M", "Keeley",
    "Kemper", "Laney", "LAVA MUSIC", "Lehle", "Leslie", "Line 6", "Mackie", "Maestro", "Magnatone", "Markbass",
    "Marshall", "Maxon", "Meinl Percussion", "Meris", "Mesa/Boogie", "Mojotone", "MONO", "Morgan Amps", "Morley",
    "MorningStar", "Motion Sound", "Mullard", "MXR", "NEAT", "Neo Instruments", "Neural DSP", "Nobels", "NUX",
    "On-Stage", "Orange", "Origin Effects", "Peavey", "Pedaltrain", "Phil Jones Bass", "Pignose Amps", "Pigtronix",
    "Polyend", "Positive Grid", "ProCo", "PRS", "PSVANE", "Quilter Labs", "RAB Audio", "Radial", "Red Panda",
    "Red Witch", "Revv", "Rivera", "RockBoard by Warwick", "Rocktron", "Rogue", "Roland", "Seymour Duncan",
    "Sheeran Loopers", "Singular Sound", "SKB", "Soldano", "Sound Shields", "Source Audio", "Sovtek", "Squier",
    "Strymon", "Suhr", "Supro", "Synergy", "T-Rex", "Taylor", "TC Electronic", "TC-Helicon", "Tech 21",
    "Teenage Engineering", "Telefunken", "Temple Audio", "Tone King", "ToneWoodAmp", "Trace Elliot",
    "Traveler Guitar", "Truetone", "Tung-Sol", "Two Notes", "Ultimate Support", "Universal Audio", "Useful Arts",
    "Valeton", "Vertex Effects", "Victory Amplification", "Voodoo Lab", "Vox", "Walrus Audio", "Wampler",
    "Warm Audio", "Way Huge", "Xotic", "Xvive", "Yamaha", "Zoom"
    };
    // Copied on return, so a caller may sort or filter its list without touching the shared one.
    return makes;
}
