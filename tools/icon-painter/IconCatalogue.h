#pragma once

#include <QPainter>

#include <vector>

// Every toolbar image: its file name (without .xpm) and the function that paints it.
struct IconEntry
{
    const char* name;
    void (*paint)(QPainter&);
};

// The toolbar images in toolbar order.
const std::vector<IconEntry>& iconCatalogue();
