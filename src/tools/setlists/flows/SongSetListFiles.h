#pragma once

#include "device/family/DeviceRecords.h"
#include "tools/setlists/flows/SongRecords.h"

#include <juce_core/juce_core.h>

/** The songs file (".vexl-songs") and the set-lists file (".vexl-setlist"): XML whose
    root carries the device's model and firmware, one element per record. Writers go
    through a temporary file, so a failed write keeps the old file; readers take the
    bytes as untrusted. Stateless; any thread. */

/** "Unable to create file." and "Bad file.", the two failures the dialog shows; a read
    failure goes on to say its cause ("Bad file. It holds no songs."). */
extern const char* const kSongFileWriteError;
extern const char* const kSongFileReadError;
/** The largest songs or set-lists file read: 128 songs with long names are far smaller. */
constexpr juce::int64 kMaxSongFileBytes = 4 * 1024 * 1024;

std::unique_ptr<juce::XmlElement> WriteSongXml (const SONG& song);
/** Resets the record and fills it from a "Song" element: the first six "Section"
    children give the sections, missing ones stay empty. */
void ReadSongXml (const juce::XmlElement& element, SONG& song);

juce::String WriteSongsText (const DEVICE_INFO& info, const std::vector<SONG>& songs);
juce::String WriteSetlistsText (const DEVICE_INFO& info, const std::vector<SETLIST>& setLists);

juce::Result WriteSongsFile (const DEVICE_INFO& info, const std::vector<SONG>& songs, const juce::File& file);
juce::Result WriteSetlistsFile (const DEVICE_INFO& info, const std::vector<SETLIST>& setLists, const juce::File& file);

/** The output is cleared first. Bytes that do not parse, or a document without a
    single record of its kind, fail with kSongFileReadError and the cause (an import must
    never ask to overwrite nothing; a file of the other kind is named as such); the root's
    tag may be any. Values stay as the file has them. */
juce::Result ReadSongsData (const void* data, size_t size, std::vector<SONG>& songs, SONG_FILE_DEVICE& device);
juce::Result ReadSetlistsData (const void* data, size_t size, std::vector<SETLIST>& setLists, SONG_FILE_DEVICE& device);

/** As the Data readers; a folder, a missing path, an unreadable file or one larger than
    kMaxSongFileBytes (looked at before anything is read) fails the same way. */
juce::Result ReadSongsFile (const juce::File& file, std::vector<SONG>& songs, SONG_FILE_DEVICE& device);
juce::Result ReadSetlistsFile (const juce::File& file, std::vector<SETLIST>& setLists, SONG_FILE_DEVICE& device);
