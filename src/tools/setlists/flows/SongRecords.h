#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

/** The device's songs and set lists as the songs dialog, its job thread and the two
    files exchange them. Plain values, copied whole; whoever holds an array owns it. */

constexpr int kNumSongs = 128, kSongSections = 6, kNumSetLists = 4, kSetListSlots = 32;

struct SONG_SECTION
{
    juce::String name;
    int32_t preset = 0; // 0 = none; n = preset n - 1
    int32_t scene = 0;  // 0 = the preset's default scene; 1 to 8 = that scene

    bool operator== (const SONG_SECTION&) const = default;
};

struct SONG
{
    int32_t id = 0;
    juce::String name;
    std::array<SONG_SECTION, kSongSections> sections {};

    bool operator== (const SONG&) const = default;
};

struct SETLIST
{
    int32_t id = 0;
    juce::String name;
    std::array<int32_t, kSetListSlots> songs {}; // 0 = empty slot; n = song n - 1

    bool operator== (const SETLIST&) const = default;
};

/** The device fields a songs or set-lists file carries; compared with nothing. */
struct SONG_FILE_DEVICE
{
    int deviceId = 0;
    int deviceMajor = 0;
    int deviceMinor = 0;

    bool operator== (const SONG_FILE_DEVICE&) const = default;
};
