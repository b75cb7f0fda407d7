#pragma once

#include "FileOutcome.h"
#include "ProgramMoves.h"

#include <QByteArrayView>
#include <QString>

// Reads an RS274/NGC program for this machine into its moves: joint words X Y Z A C in machine
// coordinates, as the program's G-code export writes them, and the subset of the language
// that such programs use, read as the standard interpreter reads it. The program ends at M2,
// M30 or a closing "%" (what follows is not read); a file that ends before that is refused,
// as a program cut short would be. A "%" line before the first word opens the program.
//
// Anything outside the subset (parameters, O words, cutter radius compensation, canned
// cycles, work offsets other than G54, G10, tool length offsets other than H0, arcs outside
// the XY plane, a B axis) stops the reading with one problem naming the line, the word and
// why. The moves are read into a new value, given whole or not at all.
//
// `start` is where the machine stands when the program begins, as the interpreter starts at
// zero on every axis by default: a first move that does not name every axis keeps the others.

// The program in `text`; problems name the line only ("Line 12: ...").
ReadResult<JointProgram> readJointProgramText(QByteArrayView text, const ReadControl& control = {},
                                              const JointValues& start = {});

// The program in the file, read whole first as every file of the program is; problems name
// the file and the line.
ReadResult<JointProgram> readJointProgramFile(const QString& fileName,
                                              const ReadControl& control = {},
                                              const JointValues& start = {});
