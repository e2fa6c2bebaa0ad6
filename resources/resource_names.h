#pragma once
// Names of the program's own resources (vortelo.rc) that more than one window draws.

// The preview's sample picture: the saver at work, a 152 x 112 JPEG. The saver lays it
// over the screen too, when the desktop shows nothing to turn.
inline constexpr wchar_t kSamplePictureResource[] = L"PREVIEW_SAMPLE";
