#pragma once
// Whether a placeable metafile holds all the records its headers promise.
//
// The platform's decoder shows a placeable metafile cut short as a picture of whatever
// records survived; the picture loader refuses such a file instead. A placeable metafile
// is a 22-byte header (its key first) and a metafile: an 18-byte header whose size field
// counts the whole metafile in 16-bit words, then records, each starting with its own
// size in words, the last one the end record (size 3, function 0). The file is cut short
// when it holds fewer bytes than the metafile's size, or when a record runs past that
// size or the end record is missing, and when its header is not the 18-byte one. Files
// without the key are left to the decoder (the answer for them is false).
#include <cstddef>
#include <span>

namespace runtime {

bool placeable_metafile_cut_short(std::span<const std::byte> file);

}  // namespace runtime
