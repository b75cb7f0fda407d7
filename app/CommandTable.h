#pragma once

#include <array>

// Which object a command is connected to.
enum class CommandReceiver { Window, View, Document };

// One user command: its texts, accelerator, image, kind and the slot it runs.
struct CommandSpec
{
    const char* text;
    const char* menuText;   // nullptr: menus show the text
    const char* accelerator;
    const char* image;      // file under ./icons/, or one of the built-in names "new", "open", "save"
    bool toggle;
    const char* statusTip;
    const char* whatsThis;
    CommandReceiver receiver;
    const char* slot;       // normalised signature, e.g. "slotFileNew()"
};

constexpr int commandCount = 55;

// The program's commands in the order they are built; numbered from 1 in the comments.
const std::array<CommandSpec, commandCount>& commandTable();
