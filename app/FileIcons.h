#pragma once

#include <QPixmap>

// The small images of the File commands, built into the program.
namespace fileicons {

// A sheet of paper with a folded corner (10 x 14 px), for File > New.
QPixmap newFileIcon();

// An opening folder (16 x 13 px), for File > Open.
QPixmap openFileIcon();

// A diskette (14 x 14 px), for File > Save.
QPixmap saveFileIcon();

} // namespace fileicons
