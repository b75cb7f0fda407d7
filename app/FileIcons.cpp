#include "FileIcons.h"

namespace fileicons {

namespace {

// A white sheet with a black outline, its top right corner folded down.
const char* const kNewFile[] = {
    "10 14 3 1",  "  c None",   ". c #101820", "X c #ffffff", ".......   ", ".XXXXX..  ",
    ".XXXXX.X. ", ".XXXXX....", ".XXXXXXXX.",  ".XXXXXXXX.",  ".XXXXXXXX.", ".XXXXXXXX.",
    ".XXXXXXXX.", ".XXXXXXXX.", ".XXXXXXXX.",  ".XXXXXXXX.",  ".XXXXXXXX.", "..........",
};

// A folder whose light front flap falls open in front of its darker back.
const char* const kOpenFile[] = {
    "16 13 4 1",        "  c None",         ". c #101820",      "b c #c8962a",
    "f c #f6d46a",      "  ....          ", " .bbbb.         ", ".bbbbbb......   ",
    ".bbbbbbbbbbbb.  ", ".bbbbbbbbbbbb.  ", ".bbb............", ".bbb.fffffffff. ",
    ".bb.fffffffff.  ", ".b.fffffffff.   ", "..fffffffff.    ", ".fffffffff.     ",
    ".ffffffff.      ", "..........      ",
};

// A blue diskette: a grey shutter with its window at the top, a white label below.
const char* const kSaveFile[] = {
    "14 14 6 1",      "  c None",       ". c #101820",    "b c #2a5db0",    "g c #c0c8d0",
    "w c #ffffff",    "l c #8090a0",    "............. ", ".bbggggggggbb.", ".bbgggg..ggbb.",
    ".bbgggg..ggbb.", ".bbggggggggbb.", ".bbbbbbbbbbbb.", ".bbbbbbbbbbbb.", ".bwwwwwwwwwwb.",
    ".bwllllllllwb.", ".bwwwwwwwwwwb.", ".bwllllllllwb.", ".bwwwwwwwwwwb.", ".bwwwwwwwwwwb.",
    "..............",
};

} // namespace

QPixmap newFileIcon()
{
    return QPixmap(kNewFile);
}

QPixmap openFileIcon()
{
    return QPixmap(kOpenFile);
}

QPixmap saveFileIcon()
{
    return QPixmap(kSaveFile);
}

} // namespace fileicons
